// Which documents are ZelCfg configuration files. The zelcfg tool tells a file by its lines;
// the editor needs only the first one that is neither blank nor a comment: an INFO line
// (target station files and station lists) or a station type file's STN line, whose fourth
// field is a group. Keywords are whole fields in any case.
const { minimatch } = require("minimatch");

const FIRST_LINE = [
  /^[ \t]*INFO[ \t]*(,|$)/i,
  /^[ \t]*STN[ \t]*,[^,]*,[^,]*,[ \t]*GROUP_\w+[ \t]*(,|$)/i,
];
const NOTHING_YET = /^[ \t]*(#.*)?$/;
// Lines looked at before giving up: a file may start with a long comment.
const LINES_READ = 200;

// true ZelCfg, false another kind of file, undefined no line to tell from yet.
function verdictOfLines(lines) {
  for (const line of lines.slice(0, LINES_READ)) {
    const text = line.replace(/\r$/, "");
    if (!NOTHING_YET.test(text)) return FIRST_LINE.some((re) => re.test(text));
  }
  return undefined;
}

// The files a document may be recognised in: other programs use .cfg too, and only their
// content tells them apart.
function isCandidatePath(path) {
  return /\.cfg$/i.test(path);
}

// The language that the user's files.associations gives the file, or undefined. A pattern
// with a path separator is matched against the whole path, others against the file name,
// as the editor matches them.
function associatedLanguage(path, associations) {
  const normal = path.replace(/\\/g, "/");
  const name = normal.slice(normal.lastIndexOf("/") + 1);
  for (const [pattern, language] of Object.entries(associations || {})) {
    const subject = pattern.includes("/") ? normal : name;
    if (minimatch(subject, pattern, { dot: true, nocase: process.platform === "win32" })) {
      return language;
    }
  }
  return undefined;
}

module.exports = { verdictOfLines, isCandidatePath, associatedLanguage, LINES_READ };
