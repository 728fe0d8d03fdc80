/*
 * Finds the classes that hold a send guard by scanning source text with regular expressions rather
 * than by parsing C++. Each file is stripped of comments and literals, then its class heads and
 * bodies are added to one map shared by all files. Inheritance is resolved only once that map is
 * complete, since a base may be defined in a file read later than its derived class. Classes are
 * known by their unqualified name, so equal names from different namespaces share one entry.
 */
#include "core/GuardedClasses.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace game::screens {

namespace {

// The text without its comments and string literals, so a class or a guard
// named in a comment or a text is not taken for code.
std::string CodeOf(const std::string& source) {
    std::string code;
    code.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '/' && next == '/') {
            while (i < source.size() && source[i] != '\n') ++i;
            // The loop above stops on the newline and the for loop steps past it, so it is put
            // back here.
            code += '\n';
        } else if (c == '/' && next == '*') {
            const std::size_t end = source.find("*/", i + 2);
            // Leaves i on the closing slash, which the for loop then passes; an unclosed comment
            // swallows the rest of the text.
            i = end == std::string::npos ? source.size() : end + 1;
            code += ' ';
        } else if (c == '"' || c == '\'') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. The two quotes added below leave an empty literal in its place.
            for (++i; i < source.size() && source[i] != c; ++i)
                if (source[i] == '\\') ++i;
            code += c;
            code += c;
        } else {
            code += c;
        }
    }
    return code;
}

// The end of the body whose '{' is at `open`: the place of its matching '}'.
std::size_t BodyEnd(const std::string& code, std::size_t open) {
    // For "{a{b}c}" the depth goes 1, 2, 1, 0 and the result is index 6. The code must already be
    // stripped, since a brace inside a text would shift the count.
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{') ++depth;
        else if (code[i] == '}' && --depth == 0) return i;
    }
    return code.size();
}

// A base's class name: its last name, without access, namespace or template
// arguments ("public engine::Component" gives "Component").
std::string BaseName(std::string base) {
    // Template arguments go first because the pattern wants the name at the very end: "public
    // Base<int>" becomes "public Base", then "Base". Without a '<' the whole text is kept.
    base = base.substr(0, base.find('<'));
    static const std::regex lastName(R"((\w+)\s*$)");
    std::smatch match;
    return std::regex_search(base, match, lastName) ? match[1].str() : std::string();
}

}  // namespace

void ReadClassDefinitions(const std::string& source, std::map<std::string, ClassDefinition>& found) {
    const std::string code = CodeOf(source);
    // The closing brace in the pattern leaves out forward declarations. For "class Leaf : public
    // Other, protected Middle {" group 1 is "Leaf" and group 2 holds the list of bases.
    static const std::regex head(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::([^{;()]*))?\{)");
    // A name must follow the type directly, so "SendGuard& guard" and "SendGuard::Hold" do not
    // match.
    static const std::regex guardMember(R"(\bSendGuard\s+\w+\s*(?:;|\{|=))");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), head); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        // Creates the entry or returns the existing one, so what several texts say about a name is
        // merged.
        ClassDefinition& definition = found[match[1].str()];
        std::stringstream bases(match[2].str());
        for (std::string base; std::getline(bases, base, ',');)
            if (std::string name = BaseName(base); !name.empty()) definition.bases.insert(name);
        // The match ends with the opening brace, so its last character is where the body starts.
        const std::size_t open = static_cast<std::size_t>(match.position(0) + match.length(0)) - 1;
        // The body includes nested types, so a guard inside one also marks the enclosing class.
        const std::string body = code.substr(open, BodyEnd(code, open) - open);
        if (std::regex_search(body, guardMember)) definition.holdsGuard = true;
    }
}

GuardedClassMap GuardedOf(const std::map<std::string, ClassDefinition>& definitions) {
    // A class is guarded when it or a base of it, however deep, holds a guard.
    std::map<std::string, bool> guarded;
    // Answers are remembered by name. A base that no text defines counts as unguarded, and the
    // depth limit ends a cycle, such as a class whose base has the same unqualified name.
    std::function<bool(const std::string&, int)> isGuarded = [&](const std::string& name, int depth) {
        if (auto known = guarded.find(name); known != guarded.end()) return known->second;
        auto definition = definitions.find(name);
        bool holds = false;
        if (definition != definitions.end() && depth < 64) {
            holds = definition->second.holdsGuard;
            for (const std::string& base : definition->second.bases) holds = isGuarded(base, depth + 1) || holds;
        }
        return guarded[name] = holds;
    };
    GuardedClassMap result;
    // The bare result[name] creates an empty set, so a guarded class without derived classes is
    // still listed.
    for (const auto& [name, definition] : definitions)
        if (isGuarded(name, 0)) result[name];
    // Each guarded class with the guarded classes derived from it.
    std::function<void(const std::string&, const std::string&, int)> addToBases = [&](const std::string& derived,
                                                                                    const std::string& name,
                                                                                    int depth) {
        auto definition = definitions.find(name);
        if (definition == definitions.end() || depth >= 64) return;
        for (const std::string& base : definition->second.bases) {
            // Climbing can stop at an unguarded base, because a guarded class above it would have
            // made it guarded too.
            if (result.count(base) == 0) continue;
            result[base].insert(derived);
            addToBases(derived, base, depth + 1);
        }
    };
    // Only sets of existing keys grow during this loop, so iterating over the map stays valid.
    for (const auto& [name, derived] : result) addToBases(name, name, 0);
    return result;
}

GuardedClassMap GuardedClasses(const std::string& sourceFolder) {
    std::map<std::string, ClassDefinition> definitions;
    // A folder that does not exist makes this iterator throw.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        ReadClassDefinitions(text.str(), definitions);
    }
    return GuardedOf(definitions);
}

}  // namespace game::screens
