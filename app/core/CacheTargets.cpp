#include "CacheTargets.h"

#include "PosixPath.h"

#include <array>

namespace tovlin {

namespace {

struct TargetRow {
    const char* displayName;
    std::initializer_list<const char*> paths;
};

const std::array<TargetRow, 90>& targetRows()
{
    static const std::array<TargetRow, 90> rows = {{
        {"Xcode DerivedData", {"Library/Developer/Xcode/DerivedData"}},
        {"Xcode cache", {"Library/Caches/com.apple.dt.Xcode"}},
        {"Xcode build cache", {"Library/Caches/com.apple.dt.XCBuild"}},
        {"Instruments cache", {"Library/Caches/com.apple.dt.instruments"}},
        {"Simulator cache", {"Library/Caches/com.apple.simulatord"}},
        {"Xcode logs", {"Library/Logs/Xcode"}},
        {"Simulator logs", {"Library/Logs/CoreSimulator"}},
        {"Swift PM cache", {"Library/Caches/org.swift.swiftpm", ".swiftpm/cache"}},
        {"JetBrains IDE cache", {"Library/Caches/JetBrains"}},
        {"Cursor cache", {"Library/Caches/io.cursor.Cursor"}},
        {"VSCode app cache", {"Library/Caches/com.microsoft.VSCode"}},
        {"VSCode cache", {"Library/Application Support/Code/Cache"}},
        {"VSCode cached data", {"Library/Application Support/Code/CachedData"}},
        {"VSCode extension cache", {"Library/Application Support/Code/CachedExtensionVSIXs"}},
        {"Zed cache", {"Library/Caches/io.zed.zed"}},
        {"npm cache", {".npm/_cacache"}},
        {"Yarn cache", {"Library/Caches/Yarn/v6", ".yarn/cache"}},
        {"pnpm store", {".local/share/pnpm/store", ".pnpm-store"}},
        {"Bun cache", {".bun/install/cache"}},
        {"Deno cache", {".deno/deps", ".cache/deno"}},
        {"Node.js cache", {"Library/Caches/node", ".cache/node"}},
        {"TypeScript cache", {".cache/typescript", "Library/Caches/typescript"}},
        {"node-gyp cache", {"Library/Caches/node-gyp"}},
        {"Playwright cache", {"Library/Caches/ms-playwright"}},
        {"GitHub Copilot cache", {"Library/Caches/copilot"}},
        {"Turbo cache", {".turbo/cache"}},
        {"Electron cache", {"Library/Caches/electron", "Library/Caches/com.electron.ollama"}},
        {"electron-builder cache", {"Library/Caches/electron-builder"}},
        {"pip cache", {"Library/Caches/pip", ".cache/pip"}},
        {"Poetry cache", {"Library/Caches/pypoetry"}},
        {"uv cache", {"Library/Caches/uv", ".cache/uv"}},
        {"pipenv cache", {".cache/pipenv", "Library/Caches/pipenv"}},
        {"pdm cache", {"Library/Caches/pdm"}},
        {"Hatch cache", {"Library/Caches/hatch"}},
        {"conda packages", {"miniconda3/pkgs", "anaconda3/pkgs", "Library/Caches/conda"}},
        {"Bundler cache", {"Library/Caches/bundler"}},
        {"RubyGems cache", {".gem"}},
        {"rbenv cache", {".rbenv/cache"}},
        {"RVM cache", {".rvm/cache"}},
        {"Composer cache", {"Library/Caches/composer", ".composer/cache"}},
        {"Go build cache", {"Library/Caches/go-build", ".cache/go-build"}},
        {"Go module cache", {"go/pkg/mod/cache"}},
        {"Cargo registry cache", {".cargo/registry/cache"}},
        {"Cargo git cache", {".cargo/git/db"}},
        {"Maven repository", {".m2/repository"}},
        {"Gradle cache", {".gradle/caches"}},
        {"Gradle wrapper", {".gradle/wrapper/dists"}},
        {"Ivy cache", {".ivy2/cache"}},
        {"SBT boot cache", {".sbt/boot"}},
        {"Coursier cache", {"Library/Caches/Coursier", ".cache/coursier"}},
        {"Kotlin cache", {"Library/Caches/kotlin"}},
        {"Leiningen cache", {".lein"}},
        {"CocoaPods cache", {"Library/Caches/CocoaPods"}},
        {"Carthage cache", {"Library/Caches/org.carthage.CarthageKit"}},
        {"Pub cache", {".pub-cache", "Library/Caches/pub-cache"}},
        {"Flutter cache", {"Library/Caches/flutter"}},
        {"Conan cache", {".conan2/p"}},
        {"NuGet cache", {".nuget/packages"}},
        {"Paket cache", {".paket"}},
        {"Stack cache", {".stack"}},
        {"Cabal cache", {".cabal"}},
        {"Hex cache", {".hex", "Library/Caches/hex"}},
        {"Mix cache", {".mix"}},
        {"opam cache", {".opam"}},
        {"Zig cache", {"Library/Caches/zig", ".cache/zig"}},
        {"Nim cache", {".nimble", ".cache/nim"}},
        {"Crystal cache", {".cache/crystal"}},
        {"Julia packages", {".julia/packages"}},
        {"Julia compiled", {".julia/compiled"}},
        {"Julia artifacts", {".julia/artifacts"}},
        {"LuaRocks cache", {".luarocks"}},
        {"Perl CPAN cache", {".cpan"}},
        {"Perl cpanm cache", {".cpanm"}},
        {"Homebrew cache", {"Library/Caches/Homebrew"}},
        {"Helm cache", {"Library/Caches/helm"}},
        {"Terraform cache", {".terraform.d/plugin-cache"}},
        {"Ansible cache", {".ansible/tmp"}},
        {"Kubernetes cache", {".kube/cache"}},
        {"Homebrew logs", {"Library/Logs/Homebrew"}},
        {"Docker logs", {"Library/Logs/Docker Desktop", "Library/Logs/docker-secrets-engine"}},
        {"Node.js logs", {"Library/Logs/node-gyp", "Library/Logs/checkpoint-nodejs", "Library/Logs/claude-cli-nodejs", "Library/Logs/prisma-nodejs"}},
        {"Python logs", {"Library/Logs/com.apple.python"}},
        {"Claude CLI logs", {"Library/Logs/Claude"}},
        {"Ollama", {".ollama", "Library/Caches/ollama"}},
        {"HuggingFace cache", {".cache/huggingface", "Library/Caches/huggingface"}},
        {"LM Studio cache", {"Library/Caches/ai.lmstudio.app"}},
        {"Claude Desktop cache", {"Library/Caches/com.anthropic.claude"}},
        {"ChatGPT cache", {"Library/Caches/com.openai.chat"}},
        {"Whisper models", {"Library/Caches/whisper"}},
        {"Mozilla cache", {"Library/Caches/Mozilla"}},
    }};
    return rows;
}

QString resolve(const QString& home, const char* relative)
{
    QString path = home;
    for (const QString& component : QString::fromUtf8(relative).split(QLatin1Char('/')))
        path = joinPath(path, component);
    return path;
}

}  // namespace

QList<CacheTarget> cacheTargets(const QString& home)
{
    QList<CacheTarget> targets;
    targets.reserve(90);
    for (const TargetRow& row : targetRows()) {
        CacheTarget target{QString::fromUtf8(row.displayName), {}};
        for (const char* relative : row.paths)
            target.paths.append(resolve(home, relative));
        targets.append(std::move(target));
    }
    return targets;
}

QSet<QString> cacheTargetPaths(const QString& home)
{
    QSet<QString> paths;
    for (const CacheTarget& target : cacheTargets(home)) {
        for (const QString& path : target.paths)
            paths.insert(path);
    }
    return paths;
}

const QRegularExpression& devToolNamePattern()
{
    static const QRegularExpression pattern = [] {
        static const char* const words[] = {
            "python", "node", "ruby", "java", "kotlin", "scala", "clojure", "rust", "cargo", "golang",
            "typescript", "php", "perl", "lua", "julia", "haskell", "elixir", "erlang", "ocaml", "zig",
            "nim", "crystal", "dart", "flutter", "docker", "homebrew", "gradle", "maven", "npm", "yarn",
            "pnpm", "pip", "poetry", "conda", "composer", "bundler", "terraform", "kubernetes", "helm",
            "ansible", "conan", "nuget", "coursier", "leiningen", "sbt", "cocoapods", "carthage",
            "electron", "deno", "bun", "turbo", "playwright", "xcode", "simulator", "vscode",
            "jetbrains", "cursor", "zed", "ollama", "huggingface", "lmstudio", "whisper", "mozilla",
            "copilot", "com\\.apple\\.dt",
        };
        QStringList alternatives;
        for (const char* word : words)
            alternatives << QString::fromLatin1(word);
        QRegularExpression re(QStringLiteral("(?:^|[.\\-_])(?:") + alternatives.join(QLatin1Char('|'))
                                  + QStringLiteral(")"),
                              QRegularExpression::CaseInsensitiveOption);
        re.optimize();  // compile now, so threads only ever read it
        return re;
    }();
    return pattern;
}

bool matchesDevToolName(const QString& name)
{
    return devToolNamePattern().match(name).hasMatch();
}

}  // namespace tovlin
