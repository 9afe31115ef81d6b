"""Typical data for a household: the four record files as the program writes them
(fixed-length records, Windows-1252 text, every field padded with blanks)."""
import os

USER_FIELDS = (25, 25, 25, 30, 20, 10)
PHONE_FIELDS = (25, 25, 9, 1, 25, 30, 20, 25)
MEMO_FIELDS = (25, 25, 30, 940, 30, 30)
LOG_FIELDS = (25, 25, 25, 30)

USERS = [
    ("Mary Jones", "(555) 010-4477", "12 Elm Street", "Springfield, IL 62704", "USA", ""),
    ("Tom Baker", "(555) 010-9182", "7 Oak Avenue", "Portland, OR 97201", "USA", ""),
]
PHONES = [
    ("Ann Smith", "(555) 123-4567", "0.10", "0", "40 Main Street", "Albany, NY 12207", "USA", "All"),
    ("Bob's Garage", "(555) 987-6543", "1.50", "1", "3 Mill Road", "Dover, DE 19901", "USA", "Mary Jones"),
    ("Dr. Carol White", "1-800-555-0199", "0.25", "0", "100 Clinic Way", "Austin, TX 73301", "USA", "All"),
]
MEMOS = [
    ("All", "Dentist", "12/15/26 9:04:33 AM", "Dentist on Friday at 3 PM.\r\nBring the insurance card.",
     "02:30 PM", "12/18/26"),
    ("Mary Jones", "Shopping", "12/16/26 10:12:05 AM", "Milk, bread, eggs.", "", ""),
]
LOGS = [
    ("Mary Jones", "Ann Smith", "(555) 123-4567", "12/16/26 9:03:11 AM"),
    ("Tom Baker", "Bob's Garage", "(555) 987-6543", "12/16/26 11:45:02 AM"),
    ("Mary Jones", "Dr. Carol White", "1-800-555-0199", "12/17/26 4:20:40 PM"),
]

FILES = {
    "Book.dat": (USER_FIELDS, USERS),
    "Phone.dat": (PHONE_FIELDS, PHONES),
    "Memos.dat": (MEMO_FIELDS, MEMOS),
    "Log.dat": (LOG_FIELDS, LOGS),
}


def record(widths, values):
    out = b""
    for width, value in zip(widths, values):
        out += value.encode("cp1252")[:width].ljust(width, b" ")
    return out


def write_sample_data(folder):
    """Writes the four data files into folder, mode 0600."""
    for name, (widths, rows) in FILES.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as out:
            for row in rows:
                out.write(record(widths, row))
        os.chmod(path, 0o600)
