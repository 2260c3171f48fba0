#pragma once
// A fresh folder that holds a copy of the program and the files beside it; removed with the
// object.

#include <filesystem>
#include <string_view>

namespace kursomat::e2e {

class ProgramFolder {
public:
    // Makes a new, empty folder under the temporary folder and copies `program` into it.
    explicit ProgramFolder(const std::filesystem::path& program);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& Program() const { return program_; }
    std::filesystem::path PathOf(std::string_view name) const;

    // Replaces the file `name` with exactly these bytes.
    void Write(std::string_view name, std::string_view bytes) const;
    void MakeSubfolder(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::uintmax_t SizeOf(std::string_view name) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path program_;
};

// The folder that holds the running executable.
std::filesystem::path OwnFolder();

}  // namespace kursomat::e2e
