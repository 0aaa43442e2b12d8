"""Brings a build folder up to date: runs the jobs whose inputs changed and removes what none makes."""

import contextlib
import fcntl
import hashlib
import json
import os
from collections.abc import Iterable
from concurrent.futures import Future, ThreadPoolExecutor, as_completed
from functools import cache
from pathlib import Path

from .job import BuildError, Job

LOCK_FILE = "assets.lock"
STATE_FILE = "assets-state.json"

# Each output's name, with the fingerprint of its job when it was made, or None while it is not made.
State = dict[str, str | None]


def build(jobs: Iterable[Job], out: Path) -> None:
    """`jobs` is only read once the lock is held, so a run that had to wait sees the sources afresh.

    Each job comes after those that it needs.
    """
    out.mkdir(parents=True, exist_ok=True)
    with open(out / LOCK_FILE, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        _update(list(jobs), out)


def _update(jobs: list[Job], out: Path) -> None:
    _refuse_clashes(jobs)
    previous = _load_state(out)
    all_code = tuple(Path(__file__).parent.rglob("*.py"))
    code_digest = cache(_code_digest)

    state: State = {}
    due: list[tuple[Job, str]] = []
    fingerprints: dict[str, str] = {}
    for job in jobs:
        grounds = [code_digest(job.code or all_code), *(fingerprints[need.outputs[0]] for need in job.needs)]
        fingerprint = fingerprints[job.outputs[0]] = _fingerprint(job, grounds)
        fresh = all(previous.get(name) == fingerprint and (out / name).exists() for name in job.outputs)
        state.update(dict.fromkeys(job.outputs, fingerprint if fresh else None))
        if not fresh:
            due.append((job, fingerprint))
    if state == previous and not due:
        return

    for name in previous.keys() - state.keys():
        _remove(out, name)
    # Saved beforehand too, so that even a killed run leaves no output that the next one doesn't know of.
    _save_state(out, state)
    try:
        _run_all(due, out, state)
    finally:
        _save_state(out, state)


def _refuse_clashes(jobs: list[Job]) -> None:
    makers: dict[str, Job] = {}
    for job in jobs:
        for name in job.outputs:
            if makers.setdefault(name, job) is not job:
                raise BuildError(job.inputs[0], f"{name} is also made from {makers[name].inputs[0]}")


def _code_digest(modules: Iterable[Path]) -> str:
    return hashlib.sha256(b"".join(module.read_bytes() for module in sorted(modules))).hexdigest()


def _fingerprint(job: Job, grounds: list[str]) -> str:
    digest = hashlib.sha256("".join(grounds).encode())
    if job.recipe is not None:
        digest.update(job.recipe.encode())
        return digest.hexdigest()
    for path in job.inputs:
        status = path.stat()
        digest.update(os.fsencode(f"{path} {status.st_size} {status.st_mtime_ns} {status.st_ctime_ns}\n"))
    return digest.hexdigest()


def _run_all(due: list[tuple[Job, str]], out: Path, state: State) -> None:
    """Notes each finished job in `state`. The first fault lets running jobs end and starts no more."""
    futures: dict[str, Future] = {}

    def run(job: Job, fingerprint: str) -> None:
        # The pool starts jobs in order, so whatever is awaited here is already running.
        for need in job.needs:
            if need.outputs[0] in futures:
                futures[need.outputs[0]].result()
        _make(job, out)
        state.update(dict.fromkeys(job.outputs, fingerprint))

    pool = ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0)))
    try:
        for job, fingerprint in due:
            futures[job.outputs[0]] = pool.submit(run, job, fingerprint)
        for finished in as_completed(futures.values()):
            finished.result()
    finally:
        pool.shutdown(cancel_futures=True)


def _make(job: Job, out: Path) -> None:
    targets = [out / name for name in job.outputs]
    for target in targets:
        target.parent.mkdir(parents=True, exist_ok=True)
    try:
        job.action(*map(_scratch, targets), **({"out": out} if job.needs else {}))
        for target in targets:
            _scratch(target).replace(target)
    finally:
        for target in targets:
            _scratch(target).unlink(missing_ok=True)


def _scratch(target: Path) -> Path:
    return target.with_name(f".partial.{target.name}")


def _remove(out: Path, name: str) -> None:
    """Removes an output, and the folders that this leaves empty."""
    (out / name).unlink(missing_ok=True)
    _scratch(out / name).unlink(missing_ok=True)
    with contextlib.suppress(OSError):
        for folder in Path(name).parents[:-1]:
            (out / folder).rmdir()


def _load_state(out: Path) -> State:
    """An absent or damaged state file only means that everything is built again."""
    try:
        state = json.loads((out / STATE_FILE).read_bytes())
    except (FileNotFoundError, ValueError):
        return {}
    return state if isinstance(state, dict) else {}


def _save_state(out: Path, state: State) -> None:
    file = out / STATE_FILE
    _scratch(file).write_text(json.dumps(state, indent=0))
    _scratch(file).replace(file)
