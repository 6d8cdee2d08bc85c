#!/usr/bin/env python3
"""Writes foods_vitamin_a.csv: for each food of foods.csv, its vitamin A per serving in µg RAE
and µg preformed retinol from the USDA SR28 abbreviated file (Vit_A_RAE, Retinol_(µg) per
100 g x the serving's grams / 100, one decimal; an empty USDA field stays empty).

    python3 vitamin_a_columns.py --abbrev PATH/TO/ABBREV.txt --foods foods.csv \
        --out foods_vitamin_a.csv
"""
import argparse
import csv
import sys

RAE_FIELD, RETINOL_FIELD = 33, 34  # 0-based fields of ABBREV.txt


def read_abbrev(path):
    table = {}
    with open(path, encoding="latin-1", newline="") as f:
        for line in f:
            cells = [c.strip("~") for c in line.rstrip("\r\n").split("^")]
            table[cells[0]] = (cells[RAE_FIELD], cells[RETINOL_FIELD])
    return table


def per_serving(cell, grams):
    if cell == "":
        return ""
    return "%.1f" % (float(cell) * grams / 100.0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--abbrev", required=True)
    ap.add_argument("--foods", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    usda = read_abbrev(args.abbrev)
    with open(args.foods, newline="") as f, open(args.out, "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["category_file", "usda_ndb", "name", "vitamin_a_ug_rae",
                    "vitamin_a_ug_retinol"])
        for row in csv.DictReader(f):
            ndb = row["usda_ndb"]
            if ndb not in usda:
                sys.exit("food %s is not in %s" % (ndb, args.abbrev))
            rae, retinol = usda[ndb]
            grams = float(row["grams"])
            w.writerow([row["category_file"], ndb, row["name"], per_serving(rae, grams),
                        per_serving(retinol, grams)])


if __name__ == "__main__":
    main()
