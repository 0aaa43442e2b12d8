"""An ffmpeg filter graph whose inputs are the outputs of other jobs."""

from dataclasses import dataclass, field
from pathlib import Path

from ..job import Job


@dataclass
class Graph:
    needs: list[Job] = field(default_factory=list)
    chains: list[str] = field(default_factory=list)

    def input(self, part: Job) -> str:
        self.needs.append(part)
        return f"[{len(self.needs) - 1}]"

    def chain(self, inputs: str, *filters: str) -> str:
        """Adds a chain of filters and returns the label of its output."""
        label = f"[s{len(self.chains)}]"
        self.chains.append(f"{inputs}{','.join(filters)}{label}")
        return label

    def arguments(self, out: Path) -> list[str | Path]:
        # The builder runs a job on every core already.
        inputs = [word for part in self.needs for word in ("-threads", "1", "-i", out / part.outputs[0])]
        return [*inputs, "-filter_complex_threads", "1", "-filter_complex", ";".join(self.chains)]
