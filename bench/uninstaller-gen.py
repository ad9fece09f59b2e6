#!/usr/bin/env python3
"""Generates N application bundles of a realistic shape under OUT: an Info.plist, an
executable, localised resources, images, and embedded frameworks with their version
links, 1,000 to 3,000 entries each. File contents are sparse (sizes only), so the tree
is cheap to make while its metadata is what a size walk has to read.

    uninstaller-gen.py OUT [N=200] [SEED=7]
"""
import os
import random
import sys

out = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 7)
LANGS = ["en", "de", "fr", "ja", "es", "it", "ko", "zh-Hans", "pt-BR", "ru", "nl", "sv"]

def sized(path, size):
    with open(path, "wb") as f:
        f.truncate(size)

for i in range(count):
    name = f"App {i:03d}"
    contents = os.path.join(out, name + ".app", "Contents")
    os.makedirs(os.path.join(contents, "MacOS"), exist_ok=True)
    with open(os.path.join(contents, "Info.plist"), "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>'
                f'<key>CFBundleIdentifier</key><string>com.bench.app{i:03d}</string>'
                f'<key>CFBundleName</key><string>{name}</string></dict></plist>\n')
    sized(os.path.join(contents, "MacOS", name), rng.randint(1 << 20, 40 << 20))
    sized(os.path.join(contents, "PkgInfo"), 8)
    target = rng.randint(1000, 3000)
    made = 3
    res = os.path.join(contents, "Resources")
    os.makedirs(res, exist_ok=True)
    for lang in LANGS:
        d = os.path.join(res, lang + ".lproj")
        os.makedirs(d, exist_ok=True)
        for k in range(rng.randint(5, 30)):
            sized(os.path.join(d, f"Strings{k}.strings"), rng.randint(200, 20000))
            made += 1
    for f in range(rng.randint(1, 6)):
        fw = os.path.join(contents, "Frameworks", f"Kit{f}.framework")
        ver = os.path.join(fw, "Versions", "A")
        os.makedirs(os.path.join(ver, "Resources"), exist_ok=True)
        sized(os.path.join(ver, f"Kit{f}"), rng.randint(100000, 8 << 20))
        os.symlink("A", os.path.join(fw, "Versions", "Current"))
        os.symlink(f"Versions/Current/Kit{f}", os.path.join(fw, f"Kit{f}"))
        os.symlink("Versions/Current/Resources", os.path.join(fw, "Resources"))
        for k in range(rng.randint(50, 200)):
            sized(os.path.join(ver, "Resources", f"asset{k}.dat"), rng.randint(100, 50000))
            made += 1
    images = os.path.join(res, "Images")
    os.makedirs(images, exist_ok=True)
    k = 0
    while made < target:
        sub = os.path.join(images, f"set{k // 100}")
        if k % 100 == 0:
            os.makedirs(sub, exist_ok=True)
        sized(os.path.join(sub, f"icon{k}.png"), rng.randint(500, 200000))
        made += 1
        k += 1
    # What an installed application carries that nobody asked for.
    sized(os.path.join(contents, ".DS_Store"), 6148)
