/*
 * Flattens the cache-target table into one set of paths, and builds the tool-name pattern once
 * behind a function-local static, whose initialisation C++ runs exactly once even when several
 * threads call it first; after that every caller only reads the same compiled expression.
 */
#include "CacheTargets.h"


namespace tovlin {

QSet<QString> cacheTargetPaths(const QList<CacheTarget>& targets)
{
    // A path listed by several targets is kept once; an empty table gives an empty set.
    QSet<QString> paths;
    for (const CacheTarget& target : targets) {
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
        // A word must open the name or follow a separator, but may run on: "org.python-tools" and
        // "nodejs" match, "mynode" does not.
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
