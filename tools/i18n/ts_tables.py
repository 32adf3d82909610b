"""Reading and writing the interface's Qt Linguist tables (resources/i18n/<code>.ts)."""

import re
import xml.etree.ElementTree as ET

CODES = [
    "en", "ar", "bn", "ca", "cs", "da", "de", "el", "es", "fa", "fi", "fil", "fr", "gu", "he",
    "hi", "hr", "hu", "id", "it", "ja", "kn", "ko", "ml", "mr", "ms", "nb", "nl", "pa", "pl",
    "pt-BR", "ro", "ru", "sk", "sv", "sw", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh-Hans",
    "zh-Hant",
]
CONTEXTS = ["Shell", "Localizable", "Welcome"]
MARKER = "__missing_password_translation__"

# The placeholders the program's formatter accepts (src/text/format.cpp).
_SPEC = re.compile(r"%(?:(\d+)\$)?(?:\.(\d+))?(ll|l)?([diuf@])")
_KIND = {"d": "int", "i": "int", "u": "uint", "f": "real", "@": "text"}


def language_attribute(code):
    return code.replace("-", "_")


class Message:
    def __init__(self, source, translation, finished=True):
        self.source = source
        self.translation = translation
        self.finished = finished


class Table:
    def __init__(self, language, contexts):
        self.language = language
        self.contexts = contexts  # name -> list of Message, in file order

    def sources(self):
        return {m.source for messages in self.contexts.values() for m in messages}


def load(path):
    """Parses a .ts file; raises ValueError with a reason when it is not a valid table."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise ValueError(f"not well-formed XML: {error}") from None
    if root.tag != "TS":
        raise ValueError("the root element is not <TS>")
    contexts = {}
    for context in root.findall("context"):
        name = context.findtext("name")
        if name is None:
            raise ValueError("a context has no <name>")
        messages = contexts.setdefault(name, [])
        for message in context.findall("message"):
            source = message.find("source")
            translation = message.find("translation")
            if source is None or translation is None:
                raise ValueError(f"a message in {name} lacks <source> or <translation>")
            kind = translation.get("type")
            finished = kind not in ("unfinished", "vanished", "obsolete")
            messages.append(Message(source.text or "", translation.text or "", finished))
    return Table(root.get("language"), contexts)


def write(path, table):
    root = ET.Element("TS", {"version": "2.1", "language": table.language})
    for name, messages in table.contexts.items():
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name").text = name
        for m in messages:
            message = ET.SubElement(context, "message")
            ET.SubElement(message, "source").text = m.source
            attributes = {} if m.finished else {"type": "unfinished"}
            ET.SubElement(message, "translation", attributes).text = m.translation
    ET.indent(root, space="    ")
    body = ET.tostring(root, encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(body)
        f.write("\n")


def empty_table(code):
    return Table(language_attribute(code), {})


def signature(text):
    """The placeholders of a format as a sorted list of (argument, kind), or None when the text
    is not a valid format (a literal "%", an unknown conversion, mixed positional and
    sequential placeholders); texts without any "%" give []."""
    if "%" not in text:
        return []
    found = []
    sequential = 0
    positional = plain = False
    i = 0
    while i < len(text):
        if text[i] != "%":
            i += 1
            continue
        if text.startswith("%%", i):
            i += 2
            continue
        match = _SPEC.match(text, i)
        if not match:
            return None
        index, precision, length, conversion = match.groups()
        if precision is not None and conversion != "f":
            return None
        if length and conversion in "f@":
            return None
        if index is not None:
            if int(index) == 0:
                return None
            positional = True
            argument = int(index)
        else:
            plain = True
            sequential += 1
            argument = sequential
        found.append((argument, _KIND[conversion]))
        i = match.end()
    if positional and plain:
        return None
    return sorted(set(found))
