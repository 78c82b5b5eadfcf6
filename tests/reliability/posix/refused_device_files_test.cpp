// Special files that only POSIX tests can make: a FIFO without writer and a socket are
// refused at once (-4) instead of blocking the load; and a read error in the middle of a
// file (the second 8 KB read of a 4095-station file fails, injected by strace) fails the load
// instead of loading the stations read so far.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "reliability/refused_input.h"
#include "reliability/reliability_util.h"
#include "zelcfg.h"

namespace {

using refused_input::FinishesWithin;
using refused_input::kBlockedSeconds;
using refused_input::HeldAfterRefusedOpen;
using refused_input::Loaders;
using refused_input::Outcome;

// A socket file bound at `path`; the descriptor stays open for the test's life. A socket's
// address holds about a hundred bytes, fewer than a deep build folder's path: the socket is
// bound by its name alone from inside its folder, and the working folder is put back.
bool BindSocketAt(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = path.substr(slash + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  if (fd < 0 || name.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0) return false;
  const bool bound = chdir(folder.c_str()) == 0 &&
                     bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  const bool back = fchdir(here) == 0;
  close(here);
  return bound && back;
}

TEST(RefusedSpecialFiles, FifoWithoutWriterAndSocketFailAtOnceWithMinus4) {
  const std::string fifo = zel_test::TempPath("no-writer.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string sock = zel_test::TempPath("s.sock");
  ASSERT_TRUE(BindSocketAt(sock));
  for (const auto& loader : Loaders()) {
    for (const std::string& source : {fifo, sock}) {
      SCOPED_TRACE(std::string(loader.name) + " of " + source);
      FinishesWithin(kBlockedSeconds, [&] {
        const Outcome outcome = loader.run(source);
        EXPECT_EQ(outcome.result, -4);
        EXPECT_EQ(outcome.held, HeldAfterRefusedOpen(loader, outcome));
      });
    }
  }
}

// 4095 stations of one STN line each, about 320 KB.
std::string LargestStationCount() {
  std::string text = "INFO,5\r\nPROJECT,P\r\n";
  for (int i = 0; i < 4095; ++i) {
    text += "STN," + std::to_string(i / 64 + 1) + "," + std::to_string(i % 64 + 1) +
            ",T,46,GROUP_B,SG_ECC,SG_BUS,SG_CPU,SG_SMT,SG_NNN,SG_NNN,FCS,DUAL_R,CPU\r\n";
  }
  return text;
}

constexpr char kChildFile[] = "ZELCFG_READ_ERROR_FILE";
constexpr char kChildResult[] = "ZELCFG_READ_ERROR_RESULT";

// Not a test of its own: the child that the test below runs under strace. It loads the file
// named by the environment and writes the result and the station count.
TEST(ReadErrorChild, LoadsTheFileTheParentNames) {
  const char* file = std::getenv(kChildFile);
  const char* result = std::getenv(kChildResult);
  if (file == nullptr || result == nullptr) GTEST_SKIP() << "run by ReadError only";
  ZelTgtStnInfo info;
  const int32_t code = info.Load(file);
  reliability::WriteFile(result, std::to_string(code) + " " + std::to_string(info.m_lNumStn));
}

TEST(ReadError, InTheMiddleOfTheFileFailsTheLoadWithMinus4) {
  const std::string file = zel_test::TempPath("largest.cfg");
  const std::string result = zel_test::TempPath("child-result.txt");
  reliability::WriteFile(file, LargestStationCount());
  {
    ZelTgtStnInfo whole;
    ASSERT_EQ(whole.Load(file.c_str()), 0);
    ASSERT_EQ(whole.m_lNumStn, 4095);
  }
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(length, 0);
  self[length] = '\0';
  // Only the reads of the file itself are traced (-P), and the second of them fails.
  const std::string command = std::string(kChildFile) + "='" + file + "' " + kChildResult +
                              "='" + result + "' strace -f -qq -o /dev/null -P '" + file +
                              "' -e trace=read -e inject=read:error=EIO:when=2 '" + self +
                              "' --gtest_filter=ReadErrorChild.* >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  const std::string outcome = reliability::ReadFile(result);
  if (outcome.empty()) {
    GTEST_SKIP() << "strace cannot trace here (status " << status << ")";
  }
  EXPECT_EQ(outcome, "-4 0");
}

}  // namespace
