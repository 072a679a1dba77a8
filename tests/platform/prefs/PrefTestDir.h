/*
 * Gives each test its own directory for a store and reads or writes whole files as raw bytes, so
 * that a test can compare or damage them.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace bt {

// A fresh directory under the system temp dir, removed with everything in it at the end.
class PrefTestDir {
  public:
    PrefTestDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bt-prefs-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so pattern holds the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~PrefTestDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrefTestDir(const PrefTestDir&) = delete;
    PrefTestDir& operator=(const PrefTestDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path file() const { return path_ / "prefs.db"; }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // the caller goes on.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace bt
