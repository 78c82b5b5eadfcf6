#include "zelcfg_toolkit/files/temp_file.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "zelcfg_toolkit/files/input_file.h"
#include "zelcfg_toolkit/files/std_output.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/text/crlf_text.h"
#include "zelcfg_toolkit/text/text_encoding.h"

namespace fs = std::filesystem;

namespace zelcfg_tool {

namespace {

// The names a signal handler removes: the temporary file and the first names the library
// gives its own temporary beside it ("<file>.<process id>-<n>.tmp"; the file's name is new,
// so the first attempt is taken). Written before the handlers are installed, only read by
// them.
constexpr int kRemovedNames = 5;
constexpr size_t kNameSize = 4096;
char g_removeOnSignal[kRemovedNames][kNameSize];
const int kHandledSignals[] = {SIGINT, SIGTERM};

extern "C" void RemoveTempAndRaise(int signal) {
  for (const char* name : g_removeOnSignal) {
    if (name[0] != '\0') std::remove(name);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void RemoveOnSignal(const std::string& path) {
  const std::string pid = std::to_string(static_cast<long>(getpid()));
  for (int n = 0; n < kRemovedNames; ++n) {
    const std::string name =
        n == 0 ? path : path + "." + pid + "-" + std::to_string(n - 1) + ".tmp";
    std::snprintf(g_removeOnSignal[n], kNameSize, "%s", name.size() < kNameSize ? name.c_str() : "");
  }
  // A signal ignored when the tool started (nohup, a background job) stays ignored.
  for (int signal : kHandledSignals) {
    if (std::signal(signal, RemoveTempAndRaise) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

void StopRemovingOnSignal() {
  for (int signal : kHandledSignals) {
    if (std::signal(signal, SIG_DFL) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
  for (char* name : g_removeOnSignal) name[0] = '\0';
}

}  // namespace

TempFile::TempFile(const char* suffix) {
  std::error_code ec;
  fs::path dir = fs::temp_directory_path(ec);
  if (ec) dir = fs::current_path(ec);
  std::random_device seed;
  std::mt19937 gen(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "zelcfg-%08lx", static_cast<unsigned long>(gen()));
    fs::path candidate = dir / (std::string(name) + suffix);
    if (!fs::exists(candidate, ec)) {
      path_ = platform::PathText(candidate);
      RemoveOnSignal(path_);
      return;
    }
  }
  throw ToolError("cannot find a free name for a temporary file in " + dir.string());
}

TempFile::~TempFile() {
  std::error_code ec;
  fs::remove(path_, ec);
  StopRemovingOnSignal();
}

void TempFile::CopyToStdout(bool forReading) const {
  // The file goes over in whole lines as it is read (a character set's double-byte
  // character, and a CR LF, never split), in pieces of standard output's buffer.
  ShownLines shown(stdout);
  std::string pending;  // read, not yet written
  std::string lines;
  auto write = [&](size_t size) {
    lines.clear();
    AppendWithLineEnd(pending.data(), size, "\n", &lines);
    pending.erase(0, size);
    if (forReading) {
      shown.AppendLibrary(lines);
      shown.Finish();
    } else {
      std::fwrite(lines.data(), 1, lines.size(), stdout);
    }
  };
  ReadInputBlocks(path_, [&](const char* data, size_t size) {
    pending.append(data, size);
    const size_t lastEnd = pending.rfind('\n');
    if (lastEnd != std::string::npos) write(lastEnd + 1);
    return true;
  });
  write(pending.size());
  FinishStdout();
}

}  // namespace zelcfg_tool
