"""What a builder works with: source files, whose use is recorded, and a cache of slow results."""
import hashlib
import os
import subprocess
import uuid

from errors import ContentError

# Where the game looks for a path.
SEARCH_FOLDERS = ("", "content", "res")


def digest(data):
    return hashlib.blake2b(data, digest_size=16).hexdigest()


def write_atomically(file, data):
    """Writes a file so that no reader, and no other build that shares the folder, sees half of it."""
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f".{file.name}.{uuid.uuid4().hex}")
    draft.write_bytes(data)
    draft.replace(file)


def run_tool(command, stdin=b"", settings=None):
    """The standard output of a program that has to succeed. Settings are added to its environment."""
    environment = os.environ | (settings or {})
    try:
        done = subprocess.run(command, input=stdin, env=environment, capture_output=True, check=False)
    except OSError as error:
        raise ContentError(f"cannot run {command[0]}: {error.strerror}") from error
    if done.returncode != 0:
        raise ContentError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


class Workbench:
    """Serves the making of one asset."""

    def __init__(self, root, cache_folder):
        self.root = root
        self.inputs = {}
        self.needs = []
        self._cache_folder = cache_folder
        self._contents = {}

    def read(self, file):
        """The bytes of a source. The asset is made again when they change."""
        if file not in self._contents:
            try:
                self._contents[file] = file.read_bytes()
            except OSError as error:
                raise ContentError(f"{file}: {error.strerror}") from error
            self.inputs[str(file)] = digest(self._contents[file])
        return self._contents[file]

    def need(self, source, name, beside=""):
        """Notes that a source names another asset, which may lie beside a third. The build fails if no rule makes it."""
        paths = [os.path.join(folder, name) for folder in (os.path.dirname(beside), *SEARCH_FOLDERS)]
        self.needs.append([f"{source}: names {name}, which no rule makes", [os.path.normpath(path) for path in paths]])

    def cached(self, key, make):
        """The bytes that make() returns. The key must hold everything they depend on."""
        name = digest(key.encode())
        file = self._cache_folder / name[:2] / name
        if file.is_file():
            return file.read_bytes()
        data = make()
        write_atomically(file, data)
        return data
