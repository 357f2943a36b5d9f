#!/usr/bin/env python3
"""Fails when the folders of src/ include each other in a circle.

Every folder is a node of its own (a folder and its ui/ apart); a line
`#include "a/b/c.h"` in a file under folder F draws an arrow from F to a/b.
Layers only work when the arrows never lead back: every circle found is
printed with one include line for each of its arrows. An include of a path
that starts from a parent folder ("../x.h") is refused as well.

usage: check-layers.py [SRC_DIR]   (default: the src/ beside this script)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def arrows(src, climbing):
    """{folder: {included folder: first 'file:line' that includes it}}; an include
    that climbs out of its folder ("../") goes to `climbing` instead, since it
    would pass by the include folders that keep the layers."""
    found = {}
    for folder, _, names in os.walk(src):
        here = os.path.relpath(folder, src).replace(os.sep, "/")
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue
                    where = f"{here}/{name}:{number}"
                    if ".." in match.group(1).split("/"):
                        climbing.append(f"{where} {match.group(1)}")
                        continue
                    there = os.path.dirname(match.group(1))
                    if there != here:
                        found.setdefault(here, {}).setdefault(there, where)
    return found


def circles(graph):
    """The strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def shortest_circle(graph, group):
    """The folders of one shortest circle through the group's first folder, the
    first folder again at the end."""
    start = group[0]
    came_from = {start: None}
    queue = [start]
    for node in queue:
        for nxt in sorted(graph.get(node, {})):
            if nxt == start:
                path = []
                while node is not None:
                    path.append(node)
                    node = came_from[node]
                return path[::-1] + [start]
            if nxt in group and nxt not in came_from:
                came_from[nxt] = node
                queue.append(nxt)
    return [start]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    if len(sys.argv) > 2 or not os.path.isdir(src):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    climbing = []
    graph = arrows(src, climbing)
    for where in climbing:
        print(f"An include climbs out of its folder: {where}")
    groups = circles(graph)
    for group in groups:
        print("These folders include each other in a circle: " + ", ".join(group))
        path = shortest_circle(graph, group)
        for folder, there in zip(path, path[1:]):
            print(f"  {folder} -> {there}  ({graph[folder][there]})")
    return 1 if groups or climbing else 0


if __name__ == "__main__":
    sys.exit(main())
