<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>Tavik</name>
    <message>
        <source>units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadrillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten quadrillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred quadrillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quintillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten quintillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred quintillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sextillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten sextillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred sextillions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-thousandths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>billionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-billionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-billionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-trillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-trillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-quadrillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-quadrillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quintillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-quintillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-quintillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sextillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten-sextillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundred-sextillionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten to the power of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the weight of the active digit, then its value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
