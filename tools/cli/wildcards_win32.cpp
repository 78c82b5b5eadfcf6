// zelcfg.exe expands wildcards in its arguments itself: cmd.exe and PowerShell pass
// `check *.cfg` on as it is. The MinGW runtime's start-up code reads this variable and,
// when it is set, expands each argument with * or ? into the names that match (an argument
// that matches nothing stays as it is, and the command then names it as a missing file).
extern "C" {
int _dowildcard = -1;
}
