#!/usr/bin/python3
"""Builds the game's assets from the sources in content/. docs/content.md describes the sources."""
import argparse
import fcntl
import fnmatch
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path

sys.dont_write_bytecode = True

import manifest
from errors import ContentError
from kinds import files_of, kind_of
from workbench import Workbench, digest, write_atomically

TOOL_FOLDER = Path(__file__).resolve().parent
PROJECT_FOLDER = TOOL_FOLDER.parents[1]
# Neighbouring rules mostly share their sources, which a worker parses once.
RULES_PER_TASK = 4


@dataclass
class Report:
    made: list = field(default_factory=list)
    total: int = 0
    errors: list = field(default_factory=list)


def plan(root, errors):
    """The rules of all manifests, by the first path that each makes."""
    rules, makers = {}, {}
    for file in manifest.find_manifests(root):
        try:
            for rule in manifest.read_rules(root, file):
                kind_of(rule).prepare(rule)
                for path in files_of(rule):
                    if makers.setdefault(path, rule) is not rule:
                        errors.append(f"{file}: {path} is also made by {makers[path].manifest}")
                rules.setdefault(rule.paths[0], rule)
        except ContentError as error:
            errors.append(str(error))
    return rules


def make(rule, out, cache):
    """Makes one asset. Returns what it was made from, or else the reason why it could not be."""
    bench = Workbench(rule.root, cache)
    try:
        made = kind_of(rule).build(rule, bench)
    except ContentError as error:
        return f"{rule.manifest}: {rule.paths[0]}: {error}"
    except (LookupError, TypeError, ValueError, AttributeError, ArithmeticError, RecursionError) as error:
        return f"{rule.manifest}: {rule.paths[0]}: malformed rule or source ({error!r})"
    for path, data in (made if isinstance(made, dict) else dict.fromkeys(rule.paths, made)).items():
        if not (out / path).is_file() or (out / path).read_bytes() != data:
            write_atomically(out / path, data)
    return {"inputs": bench.inputs, "needs": bench.needs}


class Ledger:
    """Remembers between builds which files were made, by which rule and from which sources."""

    def __init__(self, file, out):
        self._file = file
        self._out = out
        self._digests = {}
        self._tool = digest(b"".join(module.read_bytes() for module in sorted(TOOL_FOLDER.rglob("*.py"))))
        try:
            saved = json.loads(file.read_text())
            self._records, self._files = saved["records"], set(saved["files"])
        except (OSError, ValueError, KeyError):
            self._records, self._files = {}, set()

    def is_current(self, rule):
        record = self._records.get(rule.paths[0])
        return (
            record is not None
            and record["recipe"] == self._recipe(rule)
            and all(self._digest(source) == known for source, known in record["inputs"].items())
            and all((self._out / path).is_file() for path in files_of(rule))
        )

    def record(self, rule, result):
        self._records[rule.paths[0]] = result | {"recipe": self._recipe(rule)}
        self._files.update(files_of(rule))

    def forget(self, rule):
        self._records.pop(rule.paths[0], None)

    def needs(self, rule):
        return self._records.get(rule.paths[0], {}).get("needs", [])

    def remove_all_but(self, paths):
        for path in self._files - paths:
            (self._out / path).unlink(missing_ok=True)
            self._records.pop(path, None)
        self._files &= paths

    def save(self):
        write_atomically(self._file, json.dumps({"records": self._records, "files": sorted(self._files)}).encode())

    def _recipe(self, rule):
        return digest(json.dumps([self._tool, str(rule.manifest), rule.paths, rule.fields]).encode())

    def _digest(self, source):
        if source not in self._digests:
            self._digests[source] = digest(Path(source).read_bytes()) if os.path.isfile(source) else None
        return self._digests[source]


def is_wanted(rule, patterns):
    return not patterns or any(fnmatch.fnmatchcase(path, f"*{pattern}*") for path in rule.paths for pattern in patterns)


def make_all(rules, out, cache, jobs):
    """Yields each rule with the result of making it."""
    if rules:
        with ProcessPoolExecutor(min(jobs, len(rules))) as pool:
            yield from zip(rules, pool.map(partial(make, out=out, cache=cache), rules, chunksize=RULES_PER_TASK))


def unmet_needs(needs, rules):
    offered = {name for rule in rules for name in files_of(rule) + kind_of(rule).parts(rule)}
    return [complaint for complaint, paths in needs if offered.isdisjoint(paths)]


def build(root, out, only=(), jobs=os.cpu_count(), cache=None, progress=lambda done, total: None):
    """Brings the asset folder up to date. One bad source does not keep the others from being built."""
    work = out.with_name(out.name + ".work")
    work.mkdir(parents=True, exist_ok=True)
    with open(work / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        report, ledger = Report(), Ledger(work / "ledger.json", out)
        rules = plan(root, report.errors)
        if not report.errors:
            ledger.remove_all_but({path for rule in rules.values() for path in files_of(rule)})
        wanted = [rule for rule in rules.values() if is_wanted(rule, only)]
        outdated = [rule for rule in wanted if not ledger.is_current(rule)]
        for done, (rule, result) in enumerate(make_all(outdated, out, cache or work / "cache", jobs), 1):
            if isinstance(result, str):
                ledger.forget(rule)
                report.errors.append(result)
            else:
                ledger.record(rule, result)
                report.made.append(rule.paths[0])
            progress(done, len(outdated))
        ledger.save()
    report.errors += unmet_needs([need for rule in wanted for need in ledger.needs(rule)], rules.values())
    report.total = len(wanted)
    return report


def show_progress(done, total):
    if done % 200 == 0:
        print(f"content: {done} of {total}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, default=PROJECT_FOLDER / "content", help="the folder of sources")
    parser.add_argument("--out", type=Path, default=PROJECT_FOLDER / "build/assets", help="the asset folder")
    parser.add_argument("--only", nargs="+", default=[], metavar="TEXT", help="build only paths that contain this")
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count(), help="how many workers to use")
    options = parser.parse_args()
    shared = os.environ.get("SUNPETAL_CONTENT_CACHE")
    cache = Path(shared) if shared else None
    report = build(options.content.resolve(), options.out.resolve(), options.only, options.jobs, cache, show_progress)
    for error in dict.fromkeys(report.errors):
        print("error:", error.replace(f"{PROJECT_FOLDER}/", ""), file=sys.stderr)
    print(f"content: {len(report.made)} of {report.total} assets made, {len(report.errors)} errors")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
