// The reference for loading the call-log window: a plain std::getline pass over a file.
//   getline_pass FILE   prints the milliseconds the pass took.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: getline_pass FILE\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::ifstream file(argv[1]);
  if (!file) {
    std::fprintf(stderr, "getline_pass: cannot open %s\n", argv[1]);
    return 1;
  }
  std::string line;
  std::size_t characters = 0;
  while (std::getline(file, line)) {
    characters += line.size();
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("%.2f\n", took.count());
  return characters > 0 ? 0 : 1;
}
