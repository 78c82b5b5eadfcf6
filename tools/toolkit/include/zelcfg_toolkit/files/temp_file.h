// Output that the library can only write to a named file (a saved configuration, a
// comparison report) reaches standard output through a temporary file.
#ifndef ZELCFG_TOOL_TEMP_FILE_H_
#define ZELCFG_TOOL_TEMP_FILE_H_

#include <string>

namespace zelcfg_tool {

// A path in the system's temporary folder that names no file yet; removed, if it was
// created, when the object goes, and also when the tool is interrupted or terminated
// (SIGINT, SIGTERM) while the object lives, together with the temporary the library writes
// beside it while saving. Only SIGKILL or a power cut can leave it behind. One at a time.
class TempFile {
 public:
  explicit TempFile(const char* suffix);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }

  // Copies the file to standard output. Its lines end with CR LF as the library writes them;
  // they are written as "\n" lines, so that standard output has the line ends of the
  // platform. A text `forReading` (a report) is shown in the output's character set; else
  // the bytes stay as they are (a saved configuration file). Throws ToolError when the file
  // cannot be read or standard output not written.
  void CopyToStdout(bool forReading = false) const;

 private:
  std::string path_;
};

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_TEMP_FILE_H_
