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

// The guarded classes of one source text (a header's or a source's).  Classes
// already found in other texts are in `found`; this adds the text's own.
struct ClassDefinition {
    std::set<std::string> bases;
    bool holdsGuard = false;
};
void ReadClassDefinitions(const std::string& source, std::map<std::string, ClassDefinition>& found);
GuardedClassMap GuardedOf(const std::map<std::string, ClassDefinition>& definitions);

}  // namespace game::screens
