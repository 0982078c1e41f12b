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
DECLARED = re.compile(r"^(?!template|/)\S[^(={\n]*?\b(\w+)(?: =| :| ?[({[;])", re.MULTILINE)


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


def private_names(source):
    blocks = re.findall(r"^namespace \{$(.*?)^\}  // namespace$", source.read_text(), re.MULTILINE | re.DOTALL)
    return set(DECLARED.findall("".join(blocks)))


def batches_of(sources):
    """Parts the sources so that no two in a batch give a private thing the same name."""
    batches = []
    for source in sources:
        names = private_names(source)
        batch = next((batch for batch in batches if all(map(names.isdisjoint, batch.values()))), None)
        if batch is None:
            batches.append(batch := {})
        batch[source] = names
    return [list(batch) for batch in batches]


def check(batch, options):
    """Returns the batch's findings, and stamps the sources that have no share in them."""
    stamps = {source: stamp_of(source) for source in batch}
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        unit.writelines(f'#include "{source}"\n' for source in batch)
        unit.flush()
        command = ["clang-tidy-19", "--quiet", f"--config-file={CONFIG}", *options, unit.name, "--", "-w", *flags()]
        result = subprocess.run(command, capture_output=True, text=True)
    findings = FINDING.split(result.stdout)[1:]

    if broken := {path_of(finding) for finding in findings if "[clang-diagnostic-error]" in finding}:
        if len(batch) == 1:
            return findings
        # A clash that the names did not show, unless it is still there when the source stands alone.
        apart = [source for source in batch[1:] if source in broken] or batch[len(batch) // 2 :]
        return check([source for source in batch if source not in apart], options) + check(apart, options)
    if result.returncode < 0 or (result.returncode > 0 and not findings):
        return [f"clang-tidy failed on the batch of {batch[0]}\n{result.stderr}"]

    at_fault = set(map(path_of, findings))
    for source in batch:
        if at_fault.isdisjoint(parts_of(source)):
            stamps[source].touch()
    return findings


def path_of(finding):
    return Path(finding.partition(":")[0])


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
        batches = sorted(sum(map(batches_of, folders), []), key=len, reverse=True)
        for findings in pool.map(lambda batch: check(batch, ["--fix"] if arguments.fix else []), batches):
            for finding in findings:
                if (headline := finding.partition("\n")[0]) not in seen:
                    seen.add(headline)
                    print(finding.replace(f"{ROOT}/", ""), end="", flush=True)
    print(f"{len(seen)} findings in {sum(map(len, batches))} sources, read in {len(batches)} batches", file=sys.stderr)
    return 1 if seen else 0


if __name__ == "__main__":
    sys.exit(main())
