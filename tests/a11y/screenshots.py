"""Saves a picture of the screen with each window open:
screenshots.py <vesmarin> <grab> <folder> [<language> <translations folder>]

The windows are opened as a user does, by the access keys of the main window's launchers and of
the menus; in another language those are the translated texts' keys, read from its .ts file, so
the pictures show the program as a user of that language meets it."""
import html
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True

from session import Program, activate, wait_for, xdotool  # noqa: E402

# Each picture: the steps that open it from the main window. A step is (how, form, English text):
# "alt" presses Alt and the text's access key (a launcher) and waits for the window it opens,
# "menu" opens a menu of the active window that way, "key" presses the access key alone (an item
# of the open menu) and waits for the window it opens; the form is the texts' translation context.
PICTURES = {
    "main-window": [],
    "users-book": [("alt", "MainWindow", "&User Info.")],
    "addresses": [("alt", "MainWindow", "    &Addresses / Phone Records")],
    "dialer": [("alt", "MainWindow", "Phone &Dialer")],
    "phone-log": [("alt", "MainWindow", "Phone &Log")],
    "memos": [("alt", "MainWindow", "&Scribbet")],
    "dialing-rules": [("alt", "MainWindow", "Phone &Dialer"), ("menu", "DialerWindow", "&Configure"),
                      ("key", "DialerWindow", "Dialing &Rules...")],
    "household-sync": [("alt", "MainWindow", "&User Info."), ("menu", "UsersBook", "&File"),
                       ("key", "UsersBook", "&Household Sync...")],
    "dialer-help": [("alt", "MainWindow", "Phone &Dialer"), ("menu", "DialerWindow", "&Help"),
                    ("key", "DialerWindow", "&Basic Help")],
}

# X key names of the letters outside ASCII that the translations mark.
KEY_NAMES = {"ä": "adiaeresis", "ö": "odiaeresis", "ü": "udiaeresis", "é": "eacute", "è": "egrave",
             "à": "agrave", "ç": "ccedilla", "ñ": "ntilde", "á": "aacute", "í": "iacute", "ó": "oacute",
             "ú": "uacute"}


def translations(language, folder):
    """(context, source) -> translation, from the language's .ts file; empty for English."""
    if not language:
        return {}
    with open(os.path.join(folder, "vesmarin_%s.ts" % language), encoding="utf-8") as ts:
        text = ts.read()
    found = {}
    for context in re.finditer(r"<context>\s*<name>(.*?)</name>(.*?)</context>", text, re.S):
        for message in re.finditer(r"<source>(.*?)</source>.*?<translation[^>]*>(.*?)</translation>",
                                   context.group(2), re.S):
            found[(context.group(1), html.unescape(message.group(1)))] = html.unescape(message.group(2))
    return found


def access_key(text):
    letter = re.search(r"&([^&\s])", text.replace("&&", "")).group(1).lower()
    return KEY_NAMES.get(letter, letter)


def active_window():
    return (xdotool("getactivewindow") or "").strip()


def open_picture(program, steps, texts):
    """Takes the steps; returns once the window the last one opens is active and drawn."""
    if not activate(program.main_window):
        raise RuntimeError("the main window could not be activated")
    for how, form, english in steps:
        key = access_key(texts.get((form, english), english))
        before = active_window()
        xdotool("key", key if how == "key" else "alt+" + key)
        if how == "menu":
            time.sleep(0.5)
        elif not wait_for(lambda: active_window() not in ("", before), 40.0):
            raise RuntimeError("nothing opened on %s (%s)" % (key, english))
    time.sleep(0.7)   # let it finish drawing


def main(binary, grab, folder, language="", translations_folder=""):
    texts = translations(language, translations_folder)
    # The desktop's language as LANG alone says it, as on a desktop set up in that language.
    environment = {"LANG": ("%s_%s.UTF-8" % (language, language.upper())) if language else "C.UTF-8",
                   "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
    for name, steps in PICTURES.items():
        program = Program(binary, environment).start()
        try:
            open_picture(program, steps, texts)
            subprocess.run([grab, os.path.join(folder, name + ".png")], check=True, timeout=30)
        finally:
            program.end()


if __name__ == "__main__":
    main(*sys.argv[1:6])
