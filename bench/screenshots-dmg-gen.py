#!/usr/bin/env python3
"""A deterministic home folder for the screenshot and disk-image scans.

    screenshots-dmg-gen.py HOME [FILES]

FILES (default 200,000) small files spread over Desktop, Documents, Downloads,
Pictures, Movies and Music, nested up to six levels, with hidden folders, application
bundles and photo libraries (packages), screenshot-named PNGs (some upper-case, some
empty, some JPEG, some hidden or inside packages) and disk images (some upper-case,
empty, hidden or inside bundles). Writes HOME.expected with the counts a correct scan
reports.
"""
import os, random, sys

home = sys.argv[1]
total = int(sys.argv[2]) if len(sys.argv) > 2 else 200_000
rng = random.Random(7)
folders = ["Desktop", "Documents", "Downloads", "Pictures", "Movies", "Music"]
words = "src docs assets img data notes work old misc backup projects photos music film".split()

def write(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        if size:
            f.write(b"x" * size)

dirs = []
for top in folders:
    base = os.path.join(home, top)
    os.makedirs(base, exist_ok=True)
    mine = [(base, False, False)]
    for i in range(400):
        parent, hidden, package = rng.choice(mine)
        r = rng.random()
        if r < 0.03:
            name, hidden = f".hidden{i}", True
        elif r < 0.05:
            name, package = f"Tool{i}.app", True
        elif r < 0.06:
            name, package = f"Lib{i}.photoslibrary", True
        else:
            name = f"{rng.choice(words)}{i}"
        d = os.path.join(parent, name)
        if d.count(os.sep) - base.count(os.sep) > 6:
            continue
        os.makedirs(d, exist_ok=True)
        mine.append((d, hidden, package))
    dirs += mine

shots = dmgs = 0
for n in range(total):
    d, hidden, package = rng.choice(dirs)
    in_downloads = os.sep + "Downloads" in d
    r = rng.random()
    if r < 0.004:
        variant = rng.choice(["png", "PNG", "empty", "jpg", "nospace", "japanese", "old"])
        name = {
            "png": f"Screenshot 2024-05-{n % 28 + 1:02d} at 10.{n % 60:02d}.{n % 59:02d} {n}.png",
            "PNG": f"Screen Shot 2019-01-01 at 9.00.00 AM {n}.PNG",
            "empty": f"Screenshot empty {n}.png",
            "jpg": f"Screenshot {n}.jpg",
            "nospace": f"Screenshot{n}.png",
            "japanese": f"スクリーンショット {n}.png",
            "old": f"Screen Shot {n}.png",
        }[variant]
        size = 0 if variant == "empty" else rng.randint(1, 4096)
        write(os.path.join(d, name), size)
        if not hidden and not package and size > 0 and variant not in ("jpg", "nospace"):
            shots += 1
    elif r < 0.02 and in_downloads:
        variant = rng.choice(["dmg", "DMG", "empty", "iso"])
        name = {"dmg": f"Installer {n}.dmg", "DMG": f"App{n}.DMG", "empty": f"empty{n}.dmg", "iso": f"disc{n}.iso"}[variant]
        size = 0 if variant == "empty" else rng.randint(1, 8192)
        write(os.path.join(d, name), size)
        if not hidden and size > 0 and variant != "iso":
            dmgs += 1
    else:
        write(os.path.join(d, f"file{n}.{rng.choice(['txt', 'jpg', 'pdf', 'mp3', 'c'])}"), rng.randint(0, 512))

with open(home + ".expected", "w") as f:
    f.write(f"files={total}\nscreenshots={shots}\ndmgs={dmgs}\n")
print(f"screenshots={shots} dmgs={dmgs}")
