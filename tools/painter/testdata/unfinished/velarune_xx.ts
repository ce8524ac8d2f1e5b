<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx">
<context>
    <name>TarotCard</name>
    <message>
        <source>Death</source>
        <translation type="unfinished">Xeath</translation>
    </message>
</context>
</TS>
