# SPDX-License-Identifier: GPL-3.0-or-later
"""The region boxes of a 2025 row, from its Factbook map reference."""
from edition2025.texts import FactbookError

# The captions of the region panel's boxes, in the panel's order.
BOXES = ["Central America and the Caribbean", "North America", "South America", "Africa",
         "Asia", "Europe", "Oceania", "Antarctic Region  ", "Arctic Region", "Map"]


def regions(entity, table):
    """The boxes of an entity: its judged row where it has one (compound and missing
    references), else the box that the mapping table gives its reference."""
    name, reference = entity["source_name"], entity["Map references"]
    judged = table["entities"].get(name)
    if judged:
        boxes = judged["regions"]
    elif reference in table["map_references"]:
        boxes = [table["map_references"][reference]["region"]]
    else:
        raise FactbookError(f"{name}: map reference {reference!r} needs a judgement")
    unknown = [box for box in boxes if box not in BOXES]
    if unknown or not boxes:
        raise FactbookError(f"{name}: no region boxes {unknown or boxes}")
    return sorted(boxes, key=BOXES.index)
