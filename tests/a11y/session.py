"""The real program on the private X display (see tests/x11/with-x11.sh): started in a fresh
folder with typical data and a home of its own, one window opened from the main window's
launchers, ended by its process id."""
import os
import shutil
import subprocess
import tempfile
import time

from sample_data import write_sample_data

MAIN_CAPTION = "Vesmarin/Scribbet"

# The windows, by the main window's launcher keys (the underlined letters of its buttons).
WINDOWS = {
    "main-window": None,
    "users-book": "alt+u",
    "addresses": "alt+a",
    "dialer": "alt+d",
    "phone-log": "alt+l",
    "memos": "alt+s",
}


def xdotool(*args):
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20)
    return done.stdout if done.returncode == 0 else None


def wait_for(condition, seconds=20.0, pause=0.1):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(pause)
    return None


def visible_windows(name):
    listed = xdotool("search", "--onlyvisible", "--name", "^%s$" % name)
    return listed.split() if listed else []


def activate(window):
    """Activates an X window through the window manager and waits until it is active."""
    def active():
        xdotool("windowactivate", window)
        return (xdotool("getactivewindow") or "").strip() == window
    return wait_for(active, 10.0, 0.3)


class Program:
    def __init__(self, binary, extra_environment=None):
        self.folder = tempfile.mkdtemp(prefix="vesmarin-")
        os.chmod(self.folder, 0o700)
        self.work = os.path.join(self.folder, "work")
        os.mkdir(self.work)
        write_sample_data(self.work)
        environment = dict(os.environ, HOME=self.folder, XDG_CONFIG_HOME=os.path.join(self.folder, ".config"))
        environment.update(extra_environment or {})
        self.process = subprocess.Popen([binary], cwd=self.work, env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.main_window = None

    def start(self):
        found = wait_for(lambda: visible_windows(MAIN_CAPTION), 30.0)
        if not found:
            raise RuntimeError("the main window did not appear")
        self.main_window = found[0]
        return self

    def open_window(self, key):
        """Presses a launcher key on the main window; returns the X window that became active."""
        if not activate(self.main_window):
            raise RuntimeError("the main window could not be activated")
        xdotool("key", key)
        opened = wait_for(lambda: (xdotool("getactivewindow") or "").strip() not in ("", self.main_window), 20.0)
        if not opened:
            raise RuntimeError("no window opened on " + key)
        time.sleep(0.5)   # let it finish drawing
        return opened

    def end(self):
        self.process.kill()
        self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)
