"""The work of tools/tidy.

Nearly all of clang-tidy's time goes into the library headers, so the sources of a folder are read as one translation
unit. A source that comes out clean leaves a stamp named after all that it was made of, and is then skipped.
"""

import argparse
import functools
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONFIG = ROOT / ".clang-tidy"
STAMPS = ROOT / "build/tidy"
INCLUDE_ROOTS = [ROOT / "src", ROOT / "tools", ROOT / "tests"]
FINDING = re.compile(r"^(?=\S+:\d+:\d+: (?:error|warning): )", re.MULTILINE)


@functools.cache
def flags():
    """Every search path and macro of the build, so that any sources can be read together."""
    commands = " ".join(entry["command"] for entry in json.loads((ROOT / "build/compile_commands.json").read_text()))
    found = re.findall(r" (-I|-isystem|-D|-std=) ?(\S+)", commands)
    return list(dict.fromkeys(option + value.replace("\\", "") for option, value in found))


@functools.cache
def includes(path):
    names = re.findall(r'^#include "(.+)"', path.read_text(), re.MULTILINE)
    return [folder / name for name in names for folder in [path.parent, *INCLUDE_ROOTS] if (folder / name).exists()]


def parts_of(source):
    """The source and every header of ours that it reaches."""
    parts = [source]
    for part in parts:
        parts += [header for header in includes(part) if header not in parts]
    return parts


def stamp_of(source):
    digest = hashlib.sha256(b"".join(path.read_bytes() for path in [CONFIG, *parts_of(source)]))
    return STAMPS / digest.hexdigest()


def read_together(sources, before, after=()):
    """Runs a command on one file that includes all the sources."""
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        unit.writelines(f'#include "{source}"\n' for source in sources)
        unit.flush()
        return subprocess.run([*before, unit.name, *after, "-w", *flags()], capture_output=True, text=True)


def batches_of(sources):
    """Parts the sources so that no two in a batch clash, as they do when both give a private thing the same name."""
    if len(sources) == 1:
        return [sources]
    errors = read_together(sources, ["clang++-19", "-fsyntax-only", "-ferror-limit=0"]).stderr
    if not errors:
        return [sources]
    clashing = [source for source in sources[1:] if re.search(rf"{re.escape(str(source))}:\d+:\d+: error", errors)]
    clashing = clashing or sources[len(sources) // 2 :]
    return batches_of([source for source in sources if source not in clashing]) + batches_of(clashing)


def check(batch, options):
    """Returns the batch's findings, and stamps the sources that have no share in them."""
    stamps = {source: stamp_of(source) for source in batch}
    result = read_together(batch, ["clang-tidy-19", "--quiet", f"--config-file={CONFIG}", *options], ["--"])
    findings = FINDING.split(result.stdout)[1:]
    if result.returncode != 0 and (not findings or result.returncode < 0 or "clang-diagnostic-error" in result.stdout):
        return findings or [result.stderr]
    at_fault = {Path(finding.split(":")[0]) for finding in findings}
    for source in batch:
        if at_fault.isdisjoint(parts_of(source)):
            stamps[source].touch()
    return findings


def stale_folders(paths):
    """The sources that are named, or reach a header that is, and have no stamp: one list for each top folder."""
    folders = defaultdict(list)
    for source in sorted([*ROOT.glob("src/**/*.cpp"), *ROOT.glob("tools/**/*.cpp")]):
        named = any(source.is_relative_to(path) or path in parts_of(source) for path in paths)
        if named and not stamp_of(source).exists():
            top, folder, *_ = source.relative_to(ROOT).parts
            folders[folder if top == "src" else top].append(source)
    return list(folders.values())


def main():
    parser = argparse.ArgumentParser(prog="tools/tidy")
    parser.add_argument("paths", nargs="*", type=Path, default=[ROOT], help="files or folders (default: all)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--fix", action="store_true", help="apply clang-tidy's own repairs, one batch at a time")
    arguments = parser.parse_args()
    if missing := [str(path) for path in arguments.paths if not path.exists()]:
        parser.error(f"no such file: {' '.join(missing)}")

    STAMPS.mkdir(exist_ok=True)
    folders = stale_folders([path.resolve() for path in arguments.paths])
    seen = set()  # a finding in a header comes from every batch that reaches it
    with ThreadPoolExecutor(1 if arguments.fix else arguments.jobs) as pool:
        batches = sorted(sum(pool.map(batches_of, folders), []), key=len, reverse=True)
        for findings in pool.map(lambda batch: check(batch, ["--fix"] if arguments.fix else []), batches):
            for finding in findings:
                if (headline := finding.partition("\n")[0]) not in seen:
                    seen.add(headline)
                    print(finding.replace(f"{ROOT}/", ""), end="", flush=True)
    print(f"{len(seen)} findings in {sum(map(len, batches))} sources, read in {len(batches)} batches", file=sys.stderr)
    return 1 if seen else 0


if __name__ == "__main__":
    sys.exit(main())
