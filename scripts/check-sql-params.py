#!/usr/bin/env python3
"""Fails when program code builds an SQL text by pasting something into it.

Every value reaches the database as a parameter (:Name or ?). A C++ statement that holds an
SQL string literal (SELECT, INSERT, UPDATE, DELETE, WHERE, VALUES, ...) may only join it with
other literals, quoted identifiers (quoted(), q()) and Qt's literal wrappers. Anything else
pasted in (`+ variable`, `.arg(...)`, `QString::number(...)`) is reported, unless the line
before the statement (or one inside it) says why only identifiers or parameter marks go in:

    // SQL identifiers only: <why>

Usage: check-sql-params.py [SOURCE_ROOT]     (default: the folder above this script)
       check-sql-params.py --self-test
"""
import os
import re
import sys

FOLDERS = ["app", "data", "modules", "output", "widgets"]
SQL = re.compile(
    r'"[^"\n]*\b(SELECT|INSERT\s+INTO|UPDATE|DELETE\s+FROM|WHERE|VALUES|ORDER\s+BY|GROUP\s+BY'
    r'|HAVING|EXECUTE|STARTING\s+WITH|BETWEEN|AND|OR|SET|IN|LIKE)\b[^"\n]*"', re.IGNORECASE)
# an SQL text names a quoted identifier, a parameter or a table
SQL_SHAPE = re.compile(r'\\"|"[^"\n]*(:[A-Za-z]|\b(FROM|SET|INTO|VALUES)\b)', re.IGNORECASE)
# what may be joined to an SQL literal without a word of explanation
SAFE = re.compile(
    r'^(QStringLiteral\("S"\)|QLatin1String\("S"\)|QLatin1Char\(\'S\'\)|"S"|quoted\([^()]*\)'
    r'|q\([^()]*\))$')
MARKER = "// SQL identifiers only:"


def strip_comments(src):
    # keeps line numbers: comments become spaces
    return re.sub(r'//[^\n]*|/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), src,
                  flags=re.S)


def mask_literals(text):
    """String and character literals become "S" and 'S' (their content cannot fool the scan)."""
    return re.sub(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)+\'',
                  lambda m: '"S"' if m.group(0)[0] == '"' else "'S'", text)


def operand(text, i, step):
    """The primary expression next to the operator at i, read towards `step` (+1 or -1)."""
    j = i + step
    while 0 <= j < len(text) and text[j].isspace():
        j += step
    start = j
    depth = 0
    while 0 <= j < len(text):
        c = text[j]
        opening, closing = ("([", ")]") if step > 0 else (")]", "([")
        if c in opening:
            depth += 1
        elif c in closing:
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and not (c.isalnum() or c in "_:.\"'-> " or (c == ">" and text[j - 1] == "-")):
            break
        elif depth == 0 and c == " ":
            # a space ends the operand unless a call or member access follows
            k = j
            while 0 <= k < len(text) and text[k] == " ":
                k += step
            if not (0 <= k < len(text)) or text[k] not in "(.":
                break
        j += step
    a, b = (start, j) if step > 0 else (j + 1, start + 1)
    return text[a:b].strip()


def pasted(statement):
    """What a statement pastes into SQL text, or [] when it pastes nothing."""
    found = []
    masked = mask_literals(statement)
    if re.search(r'\.arg\(', masked):
        found.append(".arg(...)")
    if "QString::number(" in masked:
        found.append("QString::number(...)")
    for m in re.finditer(r'(?<!\+)\+(?!\+)', masked):
        i = m.start()
        sides = [operand(masked, i, +1)]
        if masked[i + 1:i + 2] != "=":
            sides.append(operand(masked, i, -1))
        else:
            sides = [operand(masked, i + 1, +1)]
        for op in sides:
            if op and not SAFE.match(op):
                found.append(op)
    return found


def check_source(path, src):
    problems = []
    clean = strip_comments(src)
    lines = src.split("\n")
    for m in re.finditer(r'[^;{}]*;', clean):
        statement = m.group(0)
        if not SQL.search(statement) or not SQL_SHAPE.search(statement):
            continue
        bad = pasted(statement)
        if not bad:
            continue
        first = m.start() + len(statement) - len(statement.lstrip())
        line = clean[:first].count("\n")  # 0-based
        last = clean[:m.end()].count("\n")
        if any(MARKER in l for l in lines[max(0, line - 1):last + 1]):
            continue
        text = " ".join(statement.split())
        problems.append(f"{path}:{line + 1}: SQL text built with {', '.join(bad)}: {text[:140]}")
    return problems


def main(root):
    problems = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    p = os.path.join(base, f)
                    with open(p, encoding="utf-8") as fh:
                        problems += check_source(os.path.relpath(p, root), fh.read())
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} SQL text(s) built by pasting: pass values as parameters")
        return 1
    print("every SQL value is a parameter")
    return 0


def self_test():
    cases = {
        # (source, must be reported)
        'q->setSql(QStringLiteral("SELECT * FROM \\"t\\" WHERE \\"Nom\\" = \'") + nom + QStringLiteral("\'"));': True,
        'q->setSql(QStringLiteral("SELECT * FROM \\"t\\" WHERE \\"No\\" = %1").arg(no));': True,
        'sql = QStringLiteral("DELETE FROM \\"t\\" WHERE \\"No\\" = ") + QString::number(no);': True,
        'q->setSql(QStringLiteral("SELECT * FROM \\"t\\" WHERE \\"Nom\\" = :Nom"));': False,
        'st.prepare(tx, QStringLiteral("SELECT 1 FROM ") + quoted(m_table) + QStringLiteral(" WHERE ") + quoted(m_key) + QStringLiteral(" = ?"));': False,
        '// SQL identifiers only: a column name from our own list\nq->setSql(QStringLiteral("SELECT \\"%1\\" FROM \\"t\\"").arg(column));': False,
        'label = QStringLiteral("Select a seminar: ") + name;': False,  # prose, not SQL
        'sql += QStringLiteral(" AND \\"Ville\\" = \'") + ville;': True,
        'msg = tr("Where is %1?").arg(x);': False,  # tr() texts are not string literals of SQL here
    }
    failures = 0
    for src, expected in cases.items():
        got = bool(check_source("case", src))
        if got != expected:
            failures += 1
            print(f"self-test: expected {'a report' if expected else 'no report'} for: {src}")
    print("self-test passed" if not failures else f"self-test: {failures} case(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
