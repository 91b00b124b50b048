#!/usr/bin/env python3
"""Every header of the tree is included only by sources that use a name it
declares.

Reads what each object of a build was compiled from (Ninja's record of the
compiler's dependency files, `ninja -t deps`, for the build folder and its
fuzz tree), and for each header of the source tree among them asks whether
some other file of that object (its source, or another header it included)
names a name the header declares: a type, function, variable, constant,
enumerator, member or macro. A header none of them uses costs a compile of
that object at every edit of it and does nothing for it; each is reported
with the file that includes it, and the check fails.

The names are read from the text (comments and strings left out), not by a
compiler: a header counts as used when any of its declared names appears, so
the check errs on the side of passing.

    scripts/check-header-use.py BUILD_DIR
"""

import os
import re
import subprocess
import sys
from collections import defaultdict

HEADER_SUFFIXES = (".h", ".hpp", ".inl")

# Words that a declaration's shape picks up but that name nothing.
KEYWORDS = set("""
alignas alignof and asm auto bool break case catch char char16_t char32_t class
const constexpr const_cast continue decltype default delete do double
dynamic_cast else enum explicit export extern false final float for friend goto
if inline int long mutable namespace new noexcept not nullptr operator or
override private protected public register reinterpret_cast return short signed
sizeof static static_assert static_cast struct switch template this
thread_local throw true try typedef typeid typename union unsigned using virtual
void volatile wchar_t while size_t uint8_t uint16_t uint32_t uint64_t int8_t
int16_t int32_t int64_t std string vector
""".split())

# Headers that stand for a system header they include: a use of the system
# header's names counts as one of theirs.
STANDS_FOR = {
    "engine/Orvex-GL.h": re.compile(r"\b(?:gl[A-Z]\w*|GL_\w+|GL[a-z]\w*)\b"),  # <epoxy/gl.h>
}

TOKEN = re.compile(r'[A-Za-z_]\w*|::|->|[{}()\[\];,=:<>.]|"|\'|\S')
# A member's name counts as used only where it is reached as one.
MEMBER_USE = re.compile(r"(?:\.|->|::)\s*(?:template\s+)?([A-Za-z_]\w*)")


def strip_text(text):
    """The text without comments, string and character literals, and without
    preprocessor lines other than #define (whose name is kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                i = n if end < 0 else end + len(m.group(1)) + 2
                out.append(' "" ')
            else:
                out.append(c)
                i += 1
        elif c in "\"'":
            # A digit separator (1'000) is no literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append(' "" ')
        else:
            out.append(c)
            i += 1
    lines = []
    for line in "".join(out).split("\n"):
        stripped = line.strip()
        if stripped.startswith("#"):
            m = re.match(r"#\s*define\s+(\w+)", stripped)
            lines.append("#define " + m.group(1) if m else "")
        else:
            lines.append(line)
    return "\n".join(lines)


def table_names(raw):
    """The names a table of rows makes through a macro that pastes a row's
    first field to a prefix: with `#define C(name, ...) int KIND_##name;`
    and a row `ROW(DOOR, ...)`, KIND_DOOR."""
    joined = raw.replace("\\\n", " ")
    prefixes = set()
    for params, body in re.findall(r"#\s*define\s+\w+\(\s*(\w+)[^)]*\)(.*)", joined):
        prefixes.update(re.findall(r"(\w+)##" + params + r"\b", body))
    if not prefixes:
        return set()
    rows = re.findall(r"\bROW\(\s*([A-Za-z_]\w*)\s*,", raw)
    return {prefix + row for prefix in prefixes for row in rows}


def declared_names(text, raw=""):
    """The names a header declares, read from its shape: at namespace scope
    (free names) and in a class (members), the word before ( ; = [ , { or :
    outside parentheses and function bodies; the name after class, struct,
    union or enum (not a forward declaration's); each enumerator; each
    macro. Answers (free names, member names)."""
    free = set(re.findall(r"#define (\w+)", text))
    members = set()
    tokens = TOKEN.findall(re.sub(r"#define \w+", " ", text))
    stack = ["ns"]  # what each open brace holds: ns, class, enum or code
    pending = None  # what the next "{" opens, from the keyword before it
    paren = 0
    angle = 0
    prev = None
    for i, tok in enumerate(tokens):
        nxt = tokens[i + 1] if i + 1 < len(tokens) else ""
        where = stack[-1]
        names = members if where == "class" else free
        if tok == "(":
            paren += 1
            if paren == 1 and pending in ("class", "enum") and where != "code":
                pending = None
        elif tok == ")":
            paren = max(0, paren - 1)
        elif tok == "{":
            stack.append(pending or ("ns" if prev == '"' else "code"))
            pending = None
            angle = 0
        elif tok == "}":
            if len(stack) > 1:
                stack.pop()
        elif tok in (";", "="):
            pending = None
        if tok == "*" and prev == "(" and paren == 1 and where != "code" and i + 2 < len(tokens) \
                and tokens[i + 2] == ")" and re.match(r"[A-Za-z_]\w*$", nxt):
            names.add(nxt)  # a pointer to a function: void (*name)(...)
        if where == "code" or paren:
            prev = tok
            continue
        word = re.match(r"[A-Za-z_]\w*$", tok)
        if tok == "template" or (tok == "<" and prev == "template"):
            angle += tok == "<"
        elif tok == "<" and angle:
            angle += 1
        elif tok == ">" and angle:
            angle -= 1
        elif tok in ("class", "struct", "union") and not angle:
            pending = "class"
            after = tokens[i + 2] if i + 2 < len(tokens) else ""
            if re.match(r"[A-Za-z_]\w*$", nxt) and after != ";":
                names.add(nxt)
        elif tok == "enum":
            pending = "enum"
            at = i + 2 if nxt in ("class", "struct") else i + 1
            if at < len(tokens) and re.match(r"[A-Za-z_]\w*$", tokens[at]):
                names.add(tokens[at])
        elif tok == "namespace":
            pending = "ns"
        elif tok == "extern" and nxt == '"':
            pending = "ns"
        elif word and not angle and prev not in ("class", "struct", "union", "enum", "namespace"):
            if where == "enum" and nxt in (",", "=", "}", ""):
                free.add(tok)  # an enumerator, scoped or not, is named with its enum's name
            elif nxt in ("(", ";", "=", "[", ",", "{", ":") and prev != "::" and nxt != "::":
                names.add(tok)
        prev = tok
    return (free | table_names(raw)) - KEYWORDS, members - KEYWORDS


def read(path, cache):
    if path not in cache:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                raw = f.read()
        except OSError:
            raw = ""
        text = strip_text(raw)
        cache[path] = (text, raw, set(re.findall(r"[A-Za-z_]\w*", text)),
                       set(MEMBER_USE.findall(text)))
    return cache[path]


def includes_of(path):
    """The bare names that the file's #include lines name."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return set(os.path.basename(m) for m in re.findall(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', f.read(), re.M))
    except OSError:
        return set()


def objects_of(build_dir):
    """Each object of the build with the files it was compiled from."""
    result = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"check-header-use: ninja -t deps failed in {build_dir}: {result.stderr.strip()}")
    objects = {}
    current = None
    for line in result.stdout.splitlines():
        if line and not line.startswith(" "):
            current = os.path.join(build_dir, line.split(":")[0])
            objects[current] = []
        elif line.strip() and current:
            objects[current].append(line.strip())
    return objects


def source_dir_of(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return os.path.realpath(line.split("=", 1)[1].strip())
    sys.exit(f"check-header-use: no CMakeCache.txt in {build_dir}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    build_dir = os.path.realpath(sys.argv[1])
    source_dir = source_dir_of(build_dir) + os.sep
    builds = [build_dir]
    if os.path.exists(os.path.join(build_dir, "fuzz", "build.ninja")):
        builds.append(os.path.join(build_dir, "fuzz"))
    texts = {}
    declared = {}
    unused = defaultdict(set)  # (header, includer) -> objects
    checked = 0
    for build in builds:
        for obj, files in objects_of(build).items():
            ours = [f for f in files if f.startswith(source_dir) and not f.startswith(build_dir + os.sep)]
            headers = [f for f in ours if f.endswith(HEADER_SUFFIXES)]
            if not ours or not headers:
                continue
            checked += 1
            for header in headers:
                if header not in declared:
                    declared[header] = declared_names(*read(header, texts)[:2])
                free, members = declared[header]
                system = STANDS_FOR.get(os.path.relpath(header, source_dir))
                if system and any(system.search(read(f, texts)[0]) for f in ours if f != header):
                    continue
                if any(read(f, texts)[2] & free or read(f, texts)[3] & members
                       for f in ours if f != header):
                    continue
                base = os.path.basename(header)
                includers = [f for f in ours if f != header and base in includes_of(f)] or [ours[0]]
                for includer in includers:
                    unused[(header, includer)].add(os.path.relpath(obj, build_dir))
    for (header, includer), objs in sorted(unused.items()):
        print(f"{os.path.relpath(includer, source_dir)} includes {os.path.relpath(header, source_dir)}, "
              f"which no file of {len(objs)} object(s) uses (e.g. {sorted(objs)[0]})")
    if not checked:
        print(f"check-header-use: no object's dependency record found in {build_dir}; "
              "nothing was checked")
        return 1
    if unused:
        print(f"check-header-use: {len(unused)} include(s) of a header that declares no name its "
              "objects use; drop the include or move the names used to a header of their own")
        return 1
    print(f"check-header-use: every header of {checked} objects is used by a file of its object")
    return 0


if __name__ == "__main__":
    sys.exit(main())
