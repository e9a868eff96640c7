#!/usr/bin/env python3
"""Adds French translations to app/translations/velmarin_fr.ts.

Usage: add_translations.py FILE.tsv
Each line of FILE.tsv: context<TAB>English source<TAB>French translation, and for a text
with a count (tr(text, nullptr, n)) a fourth field: the French plural form, the third being
the singular (French takes it for 0 and 1). "\n" in a field stands for a line break.
A message already present in its context is replaced; the file stays sorted by context.
"""
import sys
import xml.etree.ElementTree as ET

TS = "app/translations/velmarin_fr.ts"


def main(tsv):
    tree = ET.parse(TS)
    root = tree.getroot()
    contexts = {c.findtext("name"): c for c in root.findall("context")}
    for line in open(tsv, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        fields = [f.replace("\\n", "\n") for f in line.split("\t")]
        ctx, src, fr = fields[:3]
        c = contexts.get(ctx)
        if c is None:
            c = ET.SubElement(root, "context")
            ET.SubElement(c, "name").text = ctx
            contexts[ctx] = c
        for m in c.findall("message"):
            if m.findtext("source") == src:
                c.remove(m)
        m = ET.SubElement(c, "message")
        ET.SubElement(m, "source").text = src
        t = ET.SubElement(m, "translation")
        if len(fields) > 3:
            m.set("numerus", "yes")
            for form in (fr, fields[3]):
                ET.SubElement(t, "numerusform").text = form
        else:
            t.text = fr
    root[:] = sorted(root.findall("context"), key=lambda c: c.findtext("name"))
    ET.indent(tree, space="    ")
    with open(TS, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")


if __name__ == "__main__":
    main(sys.argv[1])
