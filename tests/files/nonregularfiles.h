#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

// What can stand under a file's name without being a file: each must be refused as a file that
// cannot be opened, without waiting for a pipe's other end or reading a device that never ends.
struct nonregularfile {
  const char* what;
  void (*make)(const std::string& name);
};

inline const nonregularfile nonRegularFiles[] = {
    {"a pipe", [](const std::string& name) { ::mkfifo(name.c_str(), 0600); }},
    {"a link to /dev/zero",
     [](const std::string& name) { std::filesystem::create_symlink("/dev/zero", name); }},
    {"a link to /dev/urandom",
     [](const std::string& name) { std::filesystem::create_symlink("/dev/urandom", name); }},
    {"a link to /dev/full",
     [](const std::string& name) { std::filesystem::create_symlink("/dev/full", name); }},
    {"a directory", [](const std::string& name) { std::filesystem::create_directory(name); }},
};
