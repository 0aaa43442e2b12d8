"""The asset builder: turns the repository's sources into the folders that the game reads.

Each kind of asset is one module with a function `jobs(sources)` that says what to make from what,
listed in `cli.KINDS`. `runner` decides which of those jobs are out of date and runs them.
`checks` looks the story over first.
"""
