#pragma once
// One game per data folder: an exclusive lock on the folder itself and on "<folder>/pocket38.lock"
// for the life of the process. Two games on one folder would overwrite each other's record, so a
// second one must stop before it writes anything (its log included). The system releases the
// locks when the process ends however it ends, so a killed game never blocks the next launch.
//
// The lock file is opened without following symbolic links and only as a plain file; the holder
// writes its process id into it, for the message a second launch gives. Where it cannot be made
// (a dangling link, a folder in its place) the folder's own lock still keeps a second game out.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "pocket38.lock";

    enum class Outcome {
        Held,         // this process holds the folder
        HeldByOther,  // another process holds it: do not touch the folder
        Unlockable,   // neither the folder nor a lock file can be locked; the caller decides
                      // (a folder the store can be written in must not be shared)
    };

    // Creates `folder` if needed and takes the locks without waiting. `message` says what
    // happened when the outcome is not Held (for HeldByOther, the text to show the player), or
    // why a held folder has no lock file.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                   Outcome& outcome, std::string& message);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    DataFolderLock(int dirFd, int fileFd) : dirFd_(dirFd), fileFd_(fileFd) {}
    int dirFd_;   // -1 where the folder cannot be locked
    int fileFd_;  // -1 where no lock file can be made
};

}  // namespace engine
