// Where the language server is: the zelcfg.server.path setting, else the build of zelcfg
// that the extension carries for this platform, else zelcfg on the PATH.
const fs = require("fs");
const path = require("path");

// The builds inside the extension, by platform: the 32-bit Windows tool runs on every
// Windows; the Linux tool is a 64-bit x86 build with its library beside it.
const BUNDLED = {
  win32: ["server", "win32-ia32", "zelcfg.exe"],
  "linux-x64": ["server", "linux-x64", "bin", "zelcfg"],
};

function bundledServer(extensionPath, platform, arch) {
  const parts = BUNDLED[platform] || BUNDLED[`${platform}-${arch}`];
  if (!parts) return undefined;
  const file = path.join(extensionPath, ...parts);
  return fs.existsSync(file) ? file : undefined;
}

function isProgram(file, platform) {
  try {
    fs.accessSync(file, platform === "win32" ? fs.constants.F_OK : fs.constants.X_OK);
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

function onPath(name, env, platform) {
  const separator = platform === "win32" ? ";" : ":";
  const suffixes = platform === "win32"
    ? (env.PATHEXT || ".EXE;.CMD;.BAT;.COM").split(";").filter(Boolean)
    : [""];
  for (const folder of (env.PATH || env.Path || "").split(separator).filter(Boolean)) {
    for (const suffix of ["", ...suffixes]) {
      const file = path.join(folder, name + suffix);
      if (isProgram(file, platform)) return file;
    }
  }
  return undefined;
}

// The program to start and where it came from ("setting", "bundled", "PATH"), or
// { missing } with what was looked for.
function findServer({ setting, extensionPath, env = process.env, platform = process.platform,
                      arch = process.arch }) {
  if (setting) {
    const named = setting.includes("/") || setting.includes("\\")
      ? (isProgram(setting, platform) ? setting : undefined)
      : onPath(setting, env, platform);
    return named ? { command: named, source: "setting" } : { missing: setting };
  }
  const bundled = bundledServer(extensionPath, platform, arch);
  if (bundled) return { command: bundled, source: "bundled" };
  const found = onPath("zelcfg", env, platform);
  return found ? { command: found, source: "PATH" } : { missing: "zelcfg" };
}

// A program unpacked from the .vsix may have lost its execute permission.
function makeRunnable(file, platform = process.platform) {
  if (platform !== "win32" && !isProgram(file, platform)) fs.chmodSync(file, 0o755);
}

module.exports = { findServer, makeRunnable };
