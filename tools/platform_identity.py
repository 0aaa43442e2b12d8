#!/usr/bin/env python3
"""Writes the identity behind the login screen's one-click sign-in, signed so that the local server accepts it.

usage: platform_identity.py DATA    the data folder, in which the server has made its key
"""

import hmac
import os
import sys
import tempfile
from pathlib import Path

# Always the same, so that the save is found again when the identity or the key is made anew.
USER_ID = "local-player"


def write_identity(data):
    key = (data / "platform.key").read_bytes().strip()
    access_token = hmac.new(key, USER_ID.encode(), "sha256").hexdigest()
    descriptor, draft = tempfile.mkstemp(dir=data)  # readable by its owner only
    with os.fdopen(descriptor, "w") as file:
        file.write(f"{USER_ID} {access_token}\n")
    os.replace(draft, data / "platform.identity")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        write_identity(Path(sys.argv[1]))
    except OSError as failure:
        sys.exit(f"cannot set up the one-click sign-in: {failure}")
