"""Places a directed graph in columns, left to right, for drawing: the story maps' layered layout.

A node's column is its longest distance from the start, once the edges that close a cycle are turned round, so that
every edge leads at least one column on. An edge that spans several columns passes through a free slot in each one
between. Barycentre sweeps then order each column to cut crossings, and each slot gets a whole row near its neighbours',
so that lines run straight, and inside the screen's band where its column has room. Slots of one column never share a
row, so nodes never overlap.
"""

import math
from collections.abc import Hashable
from dataclasses import dataclass

SWEEPS = 8
ROW_PASSES = 3
BAND_ROWS = 1  # Rows from the middle that the screen shows without scrolling.
# For a node, and for a line passing a column: what a row away from where it is wanted costs, and a row beyond the band.
NODE_COSTS = (1, 1.5)
VIA_COSTS = (0.8, 0.5)

Edge = tuple[int, int]
Spot = tuple[int, int]  # A column, and a row: 0 is the start's, up is positive.


@dataclass(frozen=True)
class Placement:
    nodes: dict[int, Spot]  # In the order of a depth-first walk from the start.
    paths: dict[Edge, list[Spot]]  # Each edge's slots, from its source to its target.


def place(start: int, edges: list[Edge]) -> Placement:
    """`edges` are distinct, none leads from a node to itself, and the start reaches every source."""
    order, back = _walk(start, edges)
    forward = list(dict.fromkeys((b, a) if (a, b) in back else (a, b) for a, b in edges))
    columns = _columns(order, forward)

    # Each forward edge becomes a chain of hops between neighbouring columns, through slots of its own.
    chains: dict[Edge, list[Hashable]] = {}
    slots: list[list[Hashable]] = [[] for _ in range(max(columns.values()) + 1)]
    for node in order:
        slots[columns[node]].append(node)
    for source, target in forward:
        between = [("via", source, target, column) for column in range(columns[source] + 1, columns[target])]
        chains[source, target] = [source, *between, target]
        for slot, column in zip(between, range(columns[source] + 1, columns[target])):
            slots[column].append(slot)
    hops = [(chain[at], chain[at + 1]) for chain in chains.values() for at in range(len(chain) - 1)]

    _order(slots, hops)
    rows = _rows(slots, hops)
    column_of = {slot: column for column, column_slots in enumerate(slots) for slot in column_slots}
    paths = {}
    for source, target in edges:
        chain = chains[source, target] if (source, target) in chains else chains[target, source][::-1]
        paths[source, target] = [(column_of[slot], rows[slot]) for slot in chain]
    return Placement({node: (columns[node], rows[node]) for node in order}, paths)


def crossings(paths: dict[Edge, list[Spot]]) -> int:
    """How many times two lines cross between neighbouring columns, counted from where their slots stand."""
    pieces = {tuple(sorted(piece)) for path in paths.values() for piece in zip(path, path[1:])}
    gaps: dict[int, list[tuple[int, int]]] = {}
    for (column, row), (_, next_row) in pieces:
        gaps.setdefault(column, []).append((-row, -next_row))
    return sum(_inversions(pairs) for pairs in gaps.values())


def _walk(start: int, edges: list[Edge]) -> tuple[list[int], set[Edge]]:
    """The nodes in depth-first pre-order, and the edges that lead back to a node still being walked."""
    children: dict[int, list[int]] = {}
    for source, target in edges:
        children.setdefault(source, []).append(target)
    order, back, walking, seen = [start], set(), {start}, {start}
    stack = [(start, iter(children.get(start, [])))]
    while stack:
        node, untried = stack[-1]
        child = next(untried, None)
        if child is None:
            walking.discard(node)
            stack.pop()
        elif child in walking:
            back.add((node, child))
        elif child not in seen:
            order.append(child)
            seen.add(child)
            walking.add(child)
            stack.append((child, iter(children.get(child, []))))
    return order, back


def _columns(order: list[int], forward: list[Edge]) -> dict[int, int]:
    parents: dict[int, list[int]] = {node: [] for node in order}
    for source, target in forward:
        parents[target].append(source)
    columns: dict[int, int] = {}

    def column(node: int) -> int:
        # Iterative, so that a long chain of stories cannot exhaust the stack.
        pending = [node]
        while pending:
            last = pending[-1]
            missing = [parent for parent in parents[last] if parent not in columns]
            if missing:
                pending += missing
                continue
            columns[last] = max((columns[parent] + 1 for parent in parents[last]), default=0)
            pending.pop()
        return columns[node]

    for node in order:
        column(node)
    return columns


def _order(slots: list[list[Hashable]], hops: list[tuple[Hashable, Hashable]]) -> None:
    """Reorders each column in place to cross as few hops as the sweeps find, keeping the best order seen."""
    before = {slot: [] for column in slots for slot in column}
    after = {slot: [] for column in slots for slot in column}
    for source, target in hops:
        after[source].append(target)
        before[target].append(source)

    best, fewest = [list(column) for column in slots], _count(slots, hops)
    for sweep in range(SWEEPS):
        downwards = sweep % 2 == 0
        sequence = range(1, len(slots)) if downwards else range(len(slots) - 2, -1, -1)
        for column in sequence:
            neighbours = before if downwards else after
            position = {slot: index for index, slot in enumerate(slots[column - 1 if downwards else column + 1])}

            def centre(indexed: tuple[int, Hashable]) -> tuple[float, int]:
                index, slot = indexed
                found = [position[other] for other in neighbours[slot]]
                return (sum(found) / len(found) if found else index), index

            slots[column] = [slot for _, slot in sorted(enumerate(slots[column]), key=centre)]
        if (count := _count(slots, hops)) < fewest:
            best, fewest = [list(column) for column in slots], count
    slots[:] = best
    _transpose(slots, hops)


def _transpose(slots: list[list[Hashable]], hops: list[tuple[Hashable, Hashable]]) -> None:
    """Swaps neighbours within a column while that removes crossings from the gaps on either side of it."""
    position = {slot: index for column in slots for index, slot in enumerate(column)}
    column_of = {slot: number for number, column in enumerate(slots) for slot in column}
    gaps: dict[int, list[tuple[Hashable, Hashable]]] = {}
    for source, target in hops:
        gaps.setdefault(column_of[source], []).append((source, target))

    def beside(number: int) -> int:
        pairs = [[(position[s], position[t]) for s, t in gaps.get(gap, [])] for gap in (number - 1, number)]
        return sum(map(_inversions, pairs))

    improved = True
    while improved:
        improved = False
        for number, column in enumerate(slots):
            for index in range(len(column) - 1):
                present = beside(number)
                first, second = column[index], column[index + 1]
                column[index], column[index + 1] = second, first
                position[first], position[second] = index + 1, index
                if beside(number) < present:
                    improved = True
                else:
                    column[index], column[index + 1] = first, second
                    position[first], position[second] = index, index + 1


def _count(slots: list[list[Hashable]], hops: list[tuple[Hashable, Hashable]]) -> int:
    """Crossings of hops in the same gap between columns; hops that share an end never cross."""
    column_of = {slot: column for column, column_slots in enumerate(slots) for slot in column_slots}
    position = {slot: index for column in slots for index, slot in enumerate(column)}
    gaps: dict[int, list[tuple[int, int]]] = {}
    for source, target in hops:
        gaps.setdefault(column_of[source], []).append((position[source], position[target]))
    return sum(_inversions(pairs) for pairs in gaps.values())


def _inversions(pairs: list[tuple[int, int]]) -> int:
    return sum((s0 - s1) * (t0 - t1) < 0 for index, (s0, t0) in enumerate(pairs) for s1, t1 in pairs[index + 1 :])


def _rows(slots: list[list[Hashable]], hops: list[tuple[Hashable, Hashable]]) -> dict[Hashable, int]:
    """Rows top to bottom in each column's order, each near the mean of the rows it links to, passing to and fro."""
    before = {slot: [] for column in slots for slot in column}
    after = {slot: [] for column in slots for slot in column}
    for source, target in hops:
        after[source].append(target)
        before[target].append(source)

    rows = {}
    for column in slots:
        rows |= {slot: (len(column) - 1) // 2 - index for index, slot in enumerate(column)}

    def settle(column: list[Hashable], neighbours: dict[Hashable, list[Hashable]]) -> None:
        wanted = [_mean([rows[other] for other in neighbours[slot]], rows[slot]) for slot in column]
        nodes = [isinstance(slot, int) for slot in column]
        rows.update(zip(column, _closest_rows(wanted, nodes)))

    # The start's column is never moved, so the start stays on row 0.
    for _ in range(ROW_PASSES):
        for column in slots[1:]:
            settle(column, before)
        for column in slots[-2:0:-1]:
            settle(column, after)
    for column in slots[1:]:
        settle(column, before)
    return rows


def _mean(values: list[int], otherwise: float) -> float:
    return sum(values) / len(values) if values else otherwise


def _closest_rows(wanted: list[float], nodes: list[bool]) -> list[int]:
    """Whole rows, falling from the first slot to the last, that cost least in all: a slot pays for each row it stands
    from where it is wanted and for each row beyond the band, a node more than a line passing by, and a trifle for
    each row from the middle, so that of two equal choices the one nearer the middle wins.
    """
    count = len(wanted)
    reach = count + BAND_ROWS + math.ceil(max(map(abs, wanted)))
    candidates = range(reach, -reach - 1, -1)  # From the top down.

    def cost(index: int, row: int) -> float:
        moved, outside = NODE_COSTS if nodes[index] else VIA_COSTS
        return moved * abs(row - wanted[index]) + outside * max(0, abs(row) - BAND_ROWS) + abs(row) / 1000

    # best[index][at]: the least cost of the slots up to `index`, with that one on candidates[at].
    best = [[cost(0, row) for row in candidates]]
    for index in range(1, count):
        above, previous = math.inf, best[-1]
        row_costs = []
        for at, row in enumerate(candidates):
            row_costs.append(above + cost(index, row))
            above = min(above, previous[at])
        best.append(row_costs)

    chosen = [min(range(len(candidates)), key=best[-1].__getitem__)]
    for index in range(count - 2, -1, -1):
        chosen.append(min(range(chosen[-1]), key=best[index].__getitem__))
    return [candidates[at] for at in reversed(chosen)]
