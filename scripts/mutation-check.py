#!/usr/bin/env python3
"""The mutation check's command line (the package scripts/mutation does the
work; see scripts/mutation/README.md)."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from mutation.__main__ import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
