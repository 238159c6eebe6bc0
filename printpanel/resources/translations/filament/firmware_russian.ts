<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Filament</name>
    <message>
        <source>Load</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
</context>
<context>
    <name>LoadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Нагрев сопла...</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Вставьте нить</translation>
    </message>
    <message>
        <source>Preheat completed.
 Begin loading...</source>
        <translation>Нагрев завершён.
 Загрузка...</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Нажмите ОК, когда появится новый цвет</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Аномальная температура,
проверьте сопло.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Отмена загрузки</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Точно отменить
 загрузку?</translation>
    </message>
</context>
<context>
    <name>ManualLoadFilament</name>
    <message>
        <source>Load</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Нагрев сопла...</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Аномальная температура,
проверьте сопло.</translation>
    </message>
    <message>
        <source>Cancel load</source>
        <translation>Отмена загрузки</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel load?</source>
        <translation>Точно отменить
 загрузку?</translation>
    </message>
</context>
<context>
    <name>Preheat</name>
    <message>
        <source>Extruder</source>
        <translation>Сопло</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>PrinterToFilament</name>
    <message>
        <source>confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Please pause printing first.</source>
        <translation>Сначала приостановите печать.</translation>
    </message>
</context>
<context>
    <name>UnloadFilament</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Heating extruder...</source>
        <translation>Нагрев сопла...</translation>
    </message>
    <message>
        <source>Unloading the filament,
 please wait…</source>
        <translation>Выгрузка нити,
 подождите…</translation>
    </message>
    <message>
        <source>Pull out  filament,
 feed new filament, press [OK].</source>
        <translation>Извлеките нить,
 вставьте новую, нажмите [ОК].</translation>
    </message>
    <message>
        <source>Press ok when new color appears</source>
        <translation>Нажмите ОК, когда появится новый цвет</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Abnormal temperature,
Please check the extruder.</source>
        <translation>Аномальная температура,
проверьте сопло.</translation>
    </message>
    <message>
        <source>Stop unload</source>
        <translation>Остановить выгрузку</translation>
    </message>
    <message>
        <source>Cancel unload</source>
        <translation>Отмена замены</translation>
    </message>
    <message>
        <source>Are you sure to
 stop unload?</source>
        <translation>Точно остановить
 выгрузку?</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel unload?</source>
        <translation>Точно отменить
 замену?</translation>
    </message>
    <message>
        <source>Please insert the filament</source>
        <translation>Вставьте нить</translation>
    </message>
</context>
<context>
    <name>easyAdjustTempDialog</name>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
