#pragma once
// The client's classes that hold a send guard, read from its source tree: a
// class declaring a `SendGuard` member, and every class derived from such a
// class, however deep.  The tests that walk the screens check each of them
// against what the walk showed, so a guarded window added to the client is
// found without being listed anywhere.

#include <map>
#include <set>
#include <string>

namespace game::screens {

// Each guarded class by its name (without namespace), with the names of the
// guarded classes derived from it.
using GuardedClassMap = std::map<std::string, std::set<std::string>>;

// The guarded classes the headers and sources under `sourceFolder` define.
GuardedClassMap GuardedClasses(const std::string& sourceFolder);

// A class as its definitions give it: the names of its bases, and whether its
// body declares a SendGuard member.
struct ClassDefinition {
    std::set<std::string> bases;
    bool holdsGuard = false;
};
// Adds the classes one source text (a header's or a source's) defines to
// those found in other texts; comments and string literals are skipped.
void ReadClassDefinitions(const std::string& source, std::map<std::string, ClassDefinition>& found);
// The guarded classes among the definitions.
GuardedClassMap GuardedOf(const std::map<std::string, ClassDefinition>& definitions);

}  // namespace game::screens
