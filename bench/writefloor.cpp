// The write floor of the whole-program benchmark: the time the kernel takes to accept a given
// number of bytes into a new file, from a buffer already in memory, in 1 MiB write calls, as
// gridloft's geometry file is handed on. Prints the seconds on standard output.
//   writefloor FILE BYTES
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: writefloor FILE BYTES\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long long bytes = std::strtoull(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0') {
    std::fprintf(stderr, "writefloor: BYTES must be a number\n");
    return 2;
  }
  // Text like a geometry file's, so no page is special; touched before the clock starts.
  std::vector<char> buffer(std::size_t{1} << 20);
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = "  1.23456E+00\n"[i % 14];

  const auto start = std::chrono::steady_clock::now();
  const int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "writefloor: cannot open %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  unsigned long long left = bytes;
  while (left > 0) {
    const std::size_t n = left < buffer.size() ? static_cast<std::size_t>(left) : buffer.size();
    const ssize_t written = write(fd, buffer.data(), n);
    if (written <= 0) {
      std::fprintf(stderr, "writefloor: cannot write %s: %s\n", argv[1],
                   written < 0 ? std::strerror(errno) : "nothing written");
      return 1;
    }
    left -= static_cast<unsigned long long>(written);
  }
  if (close(fd) != 0) {
    std::fprintf(stderr, "writefloor: cannot close %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%.3f\n", elapsed.count());
  return 0;
}
