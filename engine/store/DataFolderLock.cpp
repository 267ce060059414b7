#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// flock without waiting; 0, or the errno that stopped it.
int TryLock(int fd) {
    int rc;
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return rc == 0 ? 0 : errno;
}

// The lock file, opened without following a symbolic link (a planted link must neither be
// truncated nor lead two games to lock different files) and only when it is a plain file.
// Non-blocking, so a FIFO put in its place cannot hang the launch.
int OpenLockFile(const std::filesystem::path& file, std::string& why) {
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && errno == EACCES) fd = open(file.c_str(), O_RDONLY | flags);  // read-only
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        why = "not a plain file";
        return -1;
    }
    return fd;
}

std::string HolderPid(const std::filesystem::path& file) {
    std::string why;
    const int fd = OpenLockFile(file, why);
    if (fd < 0) return {};
    char pid[24] = {};
    const ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
    close(fd);
    std::string holder(pid, n > 0 ? static_cast<size_t>(n) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
        holder.pop_back();
    return holder;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        Outcome& outcome, std::string& message) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows up as the opens'
    const std::filesystem::path file = folder / kFileName;
    message.clear();
    auto heldByOther = [&] {
        const std::string holder = HolderPid(file);
        outcome = Outcome::HeldByOther;
        message = "Pocket 38 is already running with the data folder " + folder.string() +
                  (holder.empty() ? std::string() : " (process " + holder + ")") +
                  ". Close that game first, or start this one with another --data-dir.";
        return nullptr;
    };

    // The folder itself is locked: whatever is put in the lock file's place, it is there.
    int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string dirWhy;
    if (dirFd >= 0) {
        if (const int error = TryLock(dirFd)) {
            close(dirFd);
            dirFd = -1;
            if (error == EWOULDBLOCK) return heldByOther();
            dirWhy = std::strerror(error);
        }
    } else {
        dirWhy = std::strerror(errno);
    }

    // The lock file as well: it carries the holder's process id for a second launch's message,
    // and it is what an earlier build of the game locks.
    std::string fileWhy;
    int fileFd = OpenLockFile(file, fileWhy);
    if (fileFd >= 0) {
        if (const int error = TryLock(fileFd)) {
            close(fileFd);
            fileFd = -1;
            if (error == EWOULDBLOCK) {
                if (dirFd >= 0) close(dirFd);
                return heldByOther();
            }
            fileWhy = std::strerror(error);
        }
    }
    if (dirFd < 0 && fileFd < 0) {
        outcome = Outcome::Unlockable;
        message = "cannot lock the data folder " + folder.string() + " (" + dirWhy +
                  ") nor make the lock file " + file.string() + " (" + fileWhy + ")";
        return nullptr;
    }
    if (fileFd >= 0) {
        // Only the holder writes: the process id, for a second launch's message.
        const std::string pid = std::to_string(getpid()) + "\n";
        if (ftruncate(fileFd, 0) == 0) (void)!pwrite(fileFd, pid.data(), pid.size(), 0);
    } else {
        message = "cannot make the lock file " + file.string() + " (" + fileWhy +
                  "); the folder itself is locked";
    }
    outcome = Outcome::Held;
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(dirFd, fileFd));
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the locks.
    if (dirFd_ >= 0) close(dirFd_);
    if (fileFd_ >= 0) close(fileFd_);
}

}  // namespace engine
