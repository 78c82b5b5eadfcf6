"""A private ja_JP.UTF-8 locale for the tests that need one installed (most machines have
none generated): localedef into a folder of the test's, named by LOCPATH."""
import os
import shutil
import subprocess


def build_locale(folder):
    """A private ja_JP.UTF-8 in `folder`; False when this machine cannot build one."""
    if shutil.which("localedef") is None:
        return False
    result = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", "--no-archive",
                             os.path.join(folder, "ja_JP.UTF-8")], capture_output=True)
    return result.returncode == 0 and os.path.exists(os.path.join(folder, "ja_JP.UTF-8", "LC_CTYPE"))
