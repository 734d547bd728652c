#include "data/FileUtility.h"

#include <filesystem>
#include <fstream>

#include "depends/rklibrary/RKSystemFunction.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kShortestDirectory = 2;

fs::file_type typeOf(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

}  // namespace

bool FileUtility::createDirectory(const std::string& path) {
    std::error_code error;
    return fs::create_directory(path, error) || fs::is_directory(path, error);
}

int FileUtility::getImgFileCount(const std::string& directory) {
    return RKSystemFunction().listAssetFiles(directory);
}

std::string FileUtility::getStoragePath() {
    return RKSystemFunction().getSDCardPath();
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash < kShortestDirectory ? path : path.substr(0, slash);
}

bool FileUtility::isFileExist(const std::string& path) {
    return std::ifstream(path).is_open();
}

bool FileUtility::createFile(const std::string& path) {
    return std::ofstream(path).is_open();
}

bool FileUtility::removeDir(const std::string& path) {
    std::error_code ignored;
    if (isFile(path)) fs::remove(path, ignored);
    if (!isDir(path)) return true;

    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
        const std::string child = getFilePath(path, entry->path().filename());
        removeDir(child);
        if (isDir(child)) fs::remove(child, ignored);
    }
    return !error;
}

std::string FileUtility::getFilePath(const std::string& directory, const std::string& name) {
    return directory.ends_with('/') ? directory + name : directory + '/' + name;
}

bool FileUtility::isDir(const std::string& path) {
    return typeOf(path) == fs::file_type::directory;
}

bool FileUtility::isFile(const std::string& path) {
    return typeOf(path) == fs::file_type::regular;
}
