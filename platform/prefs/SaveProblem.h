#pragma once

namespace bt {

// What keeps the latest changes from reaching the file, if anything.
enum class SaveProblem {
    None,
    DiskFull,     // the disk (or the process's file-size limit) has no room
    Busy,         // another process holds the file's write lock
    CannotWrite,  // any other failure of the file
};

}  // namespace bt
