<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Tavik</name>
    <message>
        <source>units</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>Zehntausender</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>Hunderttausender</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>Millionen</translation>
    </message>
    <message>
        <source>ten millions</source>
        <translation>Zehnmillionen</translation>
    </message>
    <message>
        <source>hundred millions</source>
        <translation>Hundertmillionen</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>Milliarden</translation>
    </message>
    <message>
        <source>ten billions</source>
        <translation>Zehnmilliarden</translation>
    </message>
    <message>
        <source>hundred billions</source>
        <translation>Hundertmilliarden</translation>
    </message>
    <message>
        <source>trillions</source>
        <translation>Billionen</translation>
    </message>
    <message>
        <source>ten trillions</source>
        <translation>Zehnbillionen</translation>
    </message>
    <message>
        <source>hundred trillions</source>
        <translation>Hundertbillionen</translation>
    </message>
    <message>
        <source>quadrillions</source>
        <translation>Billiarden</translation>
    </message>
    <message>
        <source>ten quadrillions</source>
        <translation>Zehnbilliarden</translation>
    </message>
    <message>
        <source>hundred quadrillions</source>
        <translation>Hundertbilliarden</translation>
    </message>
    <message>
        <source>quintillions</source>
        <translation>Trillionen</translation>
    </message>
    <message>
        <source>ten quintillions</source>
        <translation>Zehntrillionen</translation>
    </message>
    <message>
        <source>hundred quintillions</source>
        <translation>Hunderttrillionen</translation>
    </message>
    <message>
        <source>sextillions</source>
        <translation>Trilliarden</translation>
    </message>
    <message>
        <source>ten sextillions</source>
        <translation>Zehntrilliarden</translation>
    </message>
    <message>
        <source>hundred sextillions</source>
        <translation>Hunderttrilliarden</translation>
    </message>
    <message>
        <source>tenths</source>
        <translation>Zehntel</translation>
    </message>
    <message>
        <source>hundredths</source>
        <translation>Hundertstel</translation>
    </message>
    <message>
        <source>thousandths</source>
        <translation>Tausendstel</translation>
    </message>
    <message>
        <source>ten-thousandths</source>
        <translation>Zehntausendstel</translation>
    </message>
    <message>
        <source>hundred-thousandths</source>
        <translation>Hunderttausendstel</translation>
    </message>
    <message>
        <source>millionths</source>
        <translation>Millionstel</translation>
    </message>
    <message>
        <source>ten-millionths</source>
        <translation>Zehnmillionstel</translation>
    </message>
    <message>
        <source>hundred-millionths</source>
        <translation>Hundertmillionstel</translation>
    </message>
    <message>
        <source>billionths</source>
        <translation>Milliardstel</translation>
    </message>
    <message>
        <source>ten-billionths</source>
        <translation>Zehnmilliardstel</translation>
    </message>
    <message>
        <source>hundred-billionths</source>
        <translation>Hundertmilliardstel</translation>
    </message>
    <message>
        <source>trillionths</source>
        <translation>Billionstel</translation>
    </message>
    <message>
        <source>ten-trillionths</source>
        <translation>Zehnbillionstel</translation>
    </message>
    <message>
        <source>hundred-trillionths</source>
        <translation>Hundertbillionstel</translation>
    </message>
    <message>
        <source>quadrillionths</source>
        <translation>Billiardstel</translation>
    </message>
    <message>
        <source>ten-quadrillionths</source>
        <translation>Zehnbilliardstel</translation>
    </message>
    <message>
        <source>hundred-quadrillionths</source>
        <translation>Hundertbilliardstel</translation>
    </message>
    <message>
        <source>quintillionths</source>
        <translation>Trillionstel</translation>
    </message>
    <message>
        <source>ten-quintillionths</source>
        <translation>Zehntrillionstel</translation>
    </message>
    <message>
        <source>hundred-quintillionths</source>
        <translation>Hunderttrillionstel</translation>
    </message>
    <message>
        <source>sextillionths</source>
        <translation>Trilliardstel</translation>
    </message>
    <message>
        <source>ten-sextillionths</source>
        <translation>Zehntrilliardstel</translation>
    </message>
    <message>
        <source>hundred-sextillionths</source>
        <translation>Hunderttrilliardstel</translation>
    </message>
    <message>
        <source>not shown</source>
        <translation>nicht angezeigt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>ten to the power of %1</source>
        <translation>zehn hoch %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the weight of the active digit, then its value</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Inkrementieren</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Dekrementieren</translation>
    </message>
</context>
</TS>
