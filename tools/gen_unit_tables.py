#!/usr/bin/env python3
"""Writes resources/ChannelTable.cpp and document/link/EngineRecords.cpp from the
reference data in tests/document/data/.

Run from anywhere: python3 tools/gen_unit_tables.py
The written sources are checked in; edit the reference data, not them.
"""

import copy
import pathlib
import subprocess
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "document" / "data"

MODELS = 11
RECORDS = 41
BLANK = "!!!BLANK!!!"
EMPTY_RECORD = {
    "extra": 0, "kind": -1, "position": 0, "width": 2, "divisor": "1",
    "minimum": "0", "maximum": "0", "scale_min": 0, "scale_max": 0,
    "offset": 0, "panel": -1, "text_width": 0, "decimals": 0,
    "names": [BLANK, BLANK, BLANK, ""], "short": "", "unit": "",
}


def fail(message):
    sys.exit(f"gen_unit_tables: {message}")


def text_cell(cell):
    cell = cell.strip()
    if cell == "":
        return ""
    if len(cell) < 2 or cell[0] != '"' or cell[-1] != '"':
        fail(f"not a quoted text: {cell!r}")
    return cell[1:-1]


def number_cell(cell):
    cell = cell.strip()
    if not re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", cell):
        fail(f"not a number: {cell!r}")
    return cell


def int_cell(cell):
    cell = cell.strip()
    if not re.fullmatch(r"-?[0-9]+", cell):
        fail(f"not an integer: {cell!r}")
    return int(cell)


def channel_row(cells):
    record = copy.deepcopy(EMPTY_RECORD)
    name = text_cell(cells[1])
    record["names"] = [name] * 4
    record["short"] = text_cell(cells[2])
    record["unit"] = text_cell(cells[3])
    record["kind"] = int_cell(cells[4])
    if cells[5].strip() == "-":  # placeholder: every other field as an empty record
        return record
    position, width = (part.strip() for part in cells[5].split(","))
    record["position"] = int(position)
    record["width"] = {"word": 2, "byte": 1}[width]
    record["divisor"] = number_cell(cells[6])
    record["minimum"] = number_cell(cells[7])
    record["maximum"] = number_cell(cells[8])
    low, high = cells[9].strip().split("-")
    record["scale_min"], record["scale_max"] = int(low), int(high)
    record["offset"] = int_cell(cells[10])
    record["panel"] = -1 if cells[11].strip() == "-" else int_cell(cells[11])
    text_width, decimals = cells[12].strip().split(".")
    record["text_width"], record["decimals"] = int(text_width), int(decimals)
    record["extra"] = {"yes": 1, "": 0}[cells[13].strip()]
    return record


def read_channel_table():
    table = [[None] * RECORDS for _ in range(MODELS)]
    model = None
    lines = (DATA / "channel_table_reference.md").read_text(encoding="utf-8").splitlines()
    for line in lines:
        if m := re.fullmatch(r"UnitModel (\d+):", line):
            model = int(m.group(1))
        elif m := re.fullmatch(r"Empty records \(kind -1\): (\d+)-(\d+)\.", line):
            for record in range(int(m.group(1)), int(m.group(2)) + 1):
                if table[model][record] is not None:
                    fail(f"record {model}/{record} given twice")
                table[model][record] = copy.deepcopy(EMPTY_RECORD)
        elif m := re.fullmatch(r'- (\d+)/(\d+) "([^"]*)": (.*)', line):
            names = table[int(m.group(1))][int(m.group(2))]["names"]
            if names[0] != m.group(3):
                fail(f"name texts of {m.group(1)}/{m.group(2)} given for another channel")
            for part in m.group(4).split("; "):
                n = re.fullmatch(r'name ([234]) "([^"]*)"', part)
                if not n:
                    fail(f"bad name text entry: {part!r}")
                names[int(n.group(1)) - 1] = n.group(2)
        elif model is not None and re.match(r"\| \d+ \|", line):
            cells = line.strip().strip("|").split("|")
            record = int(cells[0])
            if table[model][record] is not None:
                fail(f"record {model}/{record} given twice")
            table[model][record] = channel_row(cells)
    for model_records in table:
        if None in model_records:
            fail("a record is missing")
    return table


def cpp_text(text):
    if text == BLANK:
        return "kBlankChannelName"
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cpp_record(r):
    names = ", ".join(cpp_text(n) for n in r["names"])
    fields = [r["extra"], r["kind"], r["position"], r["width"], r["divisor"],
              r["minimum"], r["maximum"], r["scale_min"], r["scale_max"],
              r["offset"], r["panel"], r["text_width"], r["decimals"]]
    return (", ".join(str(f) for f in fields)
            + f", {{{names}}}, {cpp_text(r['short'])}, {cpp_text(r['unit'])}, 0")


def write_formatted(path, lines):
    """Writes the source and lets clang-format lay out all but the table."""
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    subprocess.run(["clang-format", "-i", str(path)], check=True)


def write_channel_table(table):
    out = [
        "// Written by tools/gen_unit_tables.py from",
        "// tests/document/data/channel_table_reference.md; edit that file and rerun.",
        "",
        '#include "resources/ChannelTable.h"',
        "",
        "#include <iterator>",
        "",
        "namespace {",
        "",
        "// Record r of model m is entry m * kChannelRecordsPerModel + r. Fields in",
        "// ChannelDef order: extra, kind, position, width, divisor, minimum, maximum,",
        "// scale minimum, scale maximum, value offset, panel, text width, decimals,",
        "// name texts, short name, unit text, reserved.",
        "const ChannelDef* Table() {",
        "    // One record a line.",
        "    // clang-format off",
        "    static const ChannelDef kTable[] = {",
    ]
    for model, records in enumerate(table):
        out.append(f"        // UnitModel {model}")
        for record, r in enumerate(records):
            out.append(f"        {{{cpp_record(r)}}},  // {model}/{record}")
    out += [
        "    };",
        "    // clang-format on",
        "    static_assert(std::size(kTable) == kChannelModels * kChannelRecordsPerModel);",
        "    return kTable;",
        "}",
        "",
        "}  // namespace",
        "",
        "const ChannelDef& ChannelRecord(int model, int record) {",
        "    if (model < 0 || model >= kChannelModels || record < 0 || record >= kChannelRecordsPerModel) {",
        f"        static const ChannelDef kEmptyRecord = {{{cpp_record(EMPTY_RECORD)}}};",
        "        return kEmptyRecord;",
        "    }",
        "    return Table()[model * kChannelRecordsPerModel + record];",
        "}",
        "",
        "bool CopyModelChannels(int model, std::array<ChannelDef, kModelChannels>& channels) {",
        "    if (model < 0 || model >= kChannelModels) return false;",
        "    for (int record = 0; record < kModelChannels; ++record) {",
        "        channels[record] = ChannelRecord(model, record);",
        "    }",
        "    return true;",
        "}",
    ]
    write_formatted(ROOT / "resources" / "ChannelTable.cpp", out)


def read_engine_records():
    rows = {}
    lines = (DATA / "engine_record_reference.md").read_text(encoding="utf-8").splitlines()
    for line in lines:
        if re.match(r"\| -?\d+ \|", line):
            cells = [int_cell(c) for c in line.strip().strip("|").split("|")]
            if len(cells) != 36:
                fail(f"row with {len(cells)} cells: {line!r}")
            key = (cells[0], cells[1])
            if key in rows:
                fail(f"row {key} given twice")
            rows[key] = cells[2:]
    keys = [(model, variant) for model in range(MODELS) for variant in range(2)]
    if sorted(rows) != keys:
        fail("EngineRecord rows are not models 0-10 by variants 0-1")
    return [rows[key] for key in keys]


def write_engine_records(rows):
    out = [
        "// Written by tools/gen_unit_tables.py from",
        "// tests/document/data/engine_record_reference.md; edit that file and rerun.",
        "",
        '#include "document/link/EngineRecords.h"',
        "",
        "namespace {",
        "",
        "// Row model * 2 + variant.",
        "// clang-format off",
        "constexpr EngineRecord kEngineRecords[kEngineRecordRows] = {",
    ]
    for index, row in enumerate(rows):
        values = ", ".join(str(v) for v in row)
        out.append(f"    {{{values}}},  // {index // 2}/{index % 2}")
    out += [
        "};",
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "const EngineRecord* FindEngineRecord(int model, int variant) {",
        "    if (model < 0 || model > 10 || variant < 0 || variant > 1) return nullptr;",
        "    return &kEngineRecords[model * 2 + variant];",
        "}",
    ]
    write_formatted(ROOT / "document" / "link" / "EngineRecords.cpp", out)


if __name__ == "__main__":
    write_channel_table(read_channel_table())
    write_engine_records(read_engine_records())
