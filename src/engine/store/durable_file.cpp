/*
 * Writes the new content to a draft beside the target, syncs it, renames it over the target and
 * then syncs the folder. The draft must be on disk before the rename, or a power failure could
 * leave the target's name on incomplete content.
 */
#include "engine/store/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : mPath(std::move(path)), mDescriptor(open(mPath.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (mDescriptor < 0) Fail();
    }
    ~OpenFile() { close(mDescriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void Write(std::string_view content) const {
        // One write may take only part of the content, so the loop drops what was taken and goes
        // on. A call interrupted by a signal (EINTR) is simply repeated.
        while (!content.empty()) {
            const ssize_t written = write(mDescriptor, content.data(), content.size());
            if (written < 0 && errno != EINTR) Fail();
            if (written > 0) content.remove_prefix(static_cast<size_t>(written));
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(mDescriptor) != 0 && errno != EINVAL) Fail();
    }

private:
    [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), mPath.string()); }

    // Declared before the descriptor because members are initialized in this order, and `open`
    // reads the path.
    fs::path mPath;
    int mDescriptor;
};

}  // namespace

void WriteFileDurably(const fs::path& file, std::string_view content, const std::function<void()>& halfWritten) {
    const fs::path folder = fs::absolute(file).parent_path();
    const fs::path draftPath = fs::path(file) += ".tmp";
    fs::create_directories(folder);
    {
        const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        if (halfWritten) {
            draft.Write(content.substr(0, content.size() / 2));
            halfWritten();
            content.remove_prefix(content.size() / 2);
        }
        draft.Write(content);
        draft.Sync();
    }
    fs::rename(draftPath, file);
    // The rename is a change to the folder, so it needs a sync of its own to outlast a power
    // failure.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace engine
