/*
 * Guards a data folder with an flock on a file inside it. Acquire opens the file, tries the lock
 * once without blocking and hands the descriptor to the returned object, whose destructor closes
 * it. The caller must keep that object for as long as it uses the folder.
 */
#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        Outcome& outcome, std::string& message) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows up as the open's
    const std::filesystem::path file = folder / kFileName;
    // Close-on-exec: a browser started for a link must not inherit (and keep) the lock.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access here; only the process id then goes unwritten.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // an existing file, read-only
    if (fd < 0) {
        outcome = Outcome::Unlockable;
        message = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int rc;
    // A signal may interrupt the call, which says nothing about the lock, so it is tried again.
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        if (error != EWOULDBLOCK) {
            close(fd);
            outcome = Outcome::Unlockable;
            message = "cannot lock " + file.string() + ": " + std::strerror(error);
            return nullptr;
        }
        char pid[24] = {};
        const ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
        close(fd);
        // A failed or empty read leaves the holder empty, and the message then omits the process
        // number.
        std::string holder(pid, n > 0 ? static_cast<size_t>(n) : 0);
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
            holder.pop_back();
        outcome = Outcome::HeldByOther;
        message = "Pocket 38 is already running with the data folder " + folder.string() +
                  (holder.empty() ? std::string() : " (process " + holder + ")") +
                  ". Close that game first, or start this one with another --data-dir.";
        return nullptr;
    }
    // Only the holder writes: the process id, for a second launch's message.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Emptied first: "123" written over "45678" would leave a stray 8 behind. A failed write is
    // ignored, as the lock holds without it.
    if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, pid.data(), pid.size(), 0);
    outcome = Outcome::Held;
    message.clear();
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// The file stays on disk; its presence alone does not mean the folder is in use.
DataFolderLock::~DataFolderLock() {
    close(fd_);  // releases the lock
}

}  // namespace engine
