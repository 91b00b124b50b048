"""The mutation check as a package; see README.md beside this file, and
__main__.py for the command line."""
