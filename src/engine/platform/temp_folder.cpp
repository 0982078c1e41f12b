/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its contents.
 */
#include "engine/platform/temp_folder.h"

#include <cstdlib>

#include "engine/base/error.h"

namespace engine {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "wrecklane-XXXXXX";
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (mkdtemp(name.data()) == nullptr) throw Error("cannot make the folder {}", name);
    mPath = name;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace engine
