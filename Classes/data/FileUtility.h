// File-system chores: the album's folders, the number of icons in an asset folder, and a few plain operations.
// Errors show only in the results; nothing is logged.
#pragma once

#include <string>

class FileUtility {
public:
    // One level only. A directory that exists already counts as created.
    static bool createDirectory(const std::string& path);
    // The number of files in a folder of the assets; 0 without a Java side.
    static int getImgFileCount(const std::string& directory);
    static std::string getStoragePath();
    // The text before the last slash, when at least two characters stand there; else the path itself.
    static std::string getFileDirectory(const std::string& path);
    // Whether the file can be read.
    static bool isFileExist(const std::string& path);
    // Creates the file, or empties it.
    static bool createFile(const std::string& path);
    // Deletes a file, or empties a directory of its files and directories. Links are left alone.
    static bool removeDir(const std::string& path);
    static std::string getFilePath(const std::string& directory, const std::string& name);
    // These two do not follow links.
    static bool isDir(const std::string& path);
    static bool isFile(const std::string& path);
};
