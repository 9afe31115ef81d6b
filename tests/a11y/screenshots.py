"""Saves a picture of the screen with each window open: screenshots.py <vesmarin> <grab> <folder>."""
import os
import subprocess
import sys

sys.dont_write_bytecode = True

from session import WINDOWS, Program  # noqa: E402


def main(binary, grab, folder):
    for name, key in WINDOWS.items():
        program = Program(binary).start()
        try:
            if key:
                program.open_window(key)
            subprocess.run([grab, os.path.join(folder, name + ".png")], check=True, timeout=30)
        finally:
            program.end()


if __name__ == "__main__":
    main(*sys.argv[1:4])
