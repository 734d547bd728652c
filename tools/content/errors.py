"""The one error that the content build reports to its user."""


class ContentError(Exception):
    """A bad source. The message names the file and the reason."""
