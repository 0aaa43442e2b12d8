"""A small synthesiser: `score` reads the notes, `instruments` sound them and `studio` makes the MP3."""
